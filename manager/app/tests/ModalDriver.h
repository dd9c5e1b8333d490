#pragma once
// Moved to the shared test support; kept so older includes still build.
#include "../../../common/testsupport/ModalDriver.h"

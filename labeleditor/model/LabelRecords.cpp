// Compile-time checks of the shared label records live in their headers.
#include "DownLabelComponent.h"
#include "QRCodeBlock.h"

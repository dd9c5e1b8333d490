/*
 * Holds the single process-wide download selection declared in the header.
 */
#include "DownloadChoice.h"

DownloadChoice downloadChoice;

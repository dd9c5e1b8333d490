#pragma once

// What "Download data" sends. Written on the GUI thread by the selection
// dialog before job 22 starts; the link worker only reads it while it runs.
struct DownloadChoice {
    bool plu = false;
    bool labelD0 = false;
    bool labelD1 = false;
    bool functionSet = false;
    bool singleFont = false;
    bool doubleFont = false;
    bool userWeightUnit = false;
    bool inputMethod = false;
    bool factory = false;
    bool exchangeRate = false;
};

// All false until the selection dialog has been built once.
extern DownloadChoice downloadChoice;

#pragma once

// Job and step codes shared by the link worker, the batch runner, the
// transfer dialogs and the schedule. The numbers travel in signals, so they
// are fixed.
enum StepType {
    StepUpload = 0,
    StepUnused1 = 1,
    StepPluUpload = 2,
    StepPluUpdate = 3,
    StepPluDownload = 4,
    StepDepartmentDownload = 5,
    StepDepartmentUpload = 6,
    StepNutritionElementsDownload = 7,
    StepHotkeys = 8,
    StepPluModelUpload = 9,
    StepNutritionInfoDownload = 10,
    StepAdvertising = 11,
    StepMessages = 12,
    StepFirmwareUpgrade = 13,
    StepSalesUpload = 14,
    StepLink = 15,
    StepPriceUpdate = 16,
    StepScaleConfigUpload = 17,
    StepParamsUp = 18,
    StepParamsDown = 19,
    StepLabelD0 = 20,
    StepLabelD1 = 21,
    StepDownloadAll = 22,
    StepWeightUnits = 23,
    StepFont8x16 = 24,
    StepFont8x24 = 25,
    StepFont16x32 = 26,
    StepFont12x24 = 27,
    StepFont8H16 = 28,
    StepFont16H16 = 29,
    StepFontOther = 30,
    StepFont24L24 = 31,
    StepFont12L24 = 32,
    StepFontHzword = 33,
    StepFontCreation = 34,
    StepConnectionText = 35,
    StepFactoryBlock = 36,
    StepUnused37 = 37,
    StepUnused38 = 38,
    StepVendorPasswords = 39,
    StepUndefined = 40
};

// Result half of a progress report (result, step).
enum StepResult {
    StepFailed = -1,
    StepEnded = 0,
    StepBegun = 1
};

// Jobs that send the scale data it keeps (and so may leave it changed when
// they stop short), as against those that only read from it or test the link.
inline bool jobChangesScale(int job)
{
    switch (job) {
    case StepPluUpdate:
    case StepPluDownload:
    case StepHotkeys:
    case StepFirmwareUpgrade:
    case StepPriceUpdate:
    case StepParamsDown:
    case StepDownloadAll:
    case StepVendorPasswords:
        return true;
    default:
        return false;
    }
}

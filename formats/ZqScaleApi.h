#pragma once
// C entry points of the scale protocol library, libzqslabelscale.so.
// The library defines them; the programs bind them by name at run time and
// never link against the library. Texts are NUL-terminated local 8-bit.
// Results: 0 is ok, a negative value is a failure unless noted.

#ifdef __cplusplus
#define ZQSCALE_EXTERN extern "C"
#else
#define ZQSCALE_EXTERN
#endif
#define ZQSCALE_API ZQSCALE_EXTERN __attribute__((visibility("default")))

// TCP port of the scale when ZQSCALE_TCP_PORT is not set.
#define ZQSCALE_DEFAULT_TCP_PORT 5077
// Size of the answer buffer of zqscaleUploadData.
#define ZQSCALE_ANSWER_SIZE 512
// The largest file the library sends to a scale (firmware, custom font).
#define ZQSCALE_MAX_FILE_BYTES (16 * 1024 * 1024)
// The most sales records an upload takes: a scale numbers its tickets with
// five digits (the barcode's serial field and the ticket number keep five),
// and this leaves room for ten records a ticket. A scale that claims more
// is refused before any record is fetched.
#define ZQSCALE_MAX_SALE_RECORDS (99999 * 10)

// Failure codes of the library itself (the scale answers its own).
enum ZqScaleError {
    ZqScaleFailed = -1,     // the scale refused the request
    ZqScaleTimeout = -2,    // no answer in time
    ZqScaleBreak = -3,      // the transfer break stopped the call
    ZqScaleBadHandle = -4,  // no such link
    ZqScaleIoError = -5,    // the link failed
    ZqScaleBadArgument = -6,
    ZqScaleProtocol = -7,   // a garbled answer
    ZqScaleBadFrame = -8,   // the scale rejected the frame (length, envelope, check word)
    ZqScaleNoFile = -9,     // a local file could not be read or written
    ZqScaleTooLarge = -10,  // a file, or a count the scale claims, past the bounds above
    ZqScaleClosed = -11,    // the scale closed the link where an answer belonged
    ZqScaleRefused = -12,   // zqscaleConnect: the scale answered the greeting with a refusal
    ZqScaleLinkDown = -13   // the link had failed or was broken off before the call: nothing was sent
};

// A failure the system reported on the link (connecting, opening a serial
// device, reading or writing), or on a font file the library makes:
// ZQSCALE_SYSTEM_ERROR - errno, for example ZQSCALE_SYSTEM_ERROR - ECONNREFUSED
// where nothing takes the connection, - EHOSTUNREACH where no route leads to
// the scale or - ENOSPC where the disk is full; strerror of
// ZQSCALE_SYSTEM_ERROR - result names the cause. Every such result is below
// the codes above, so a caller that only tests for failure is unaffected.
#define ZQSCALE_SYSTEM_ERROR (-1000)

// Callbacks run on the caller's thread, inside the call that was given them.
typedef void (*ZqSaleRecordCallback)(const char *json, int current, int total);
typedef void (*ZqFirmwareProgressCallback)(int stage, int result, int current, int total);
typedef void (*ZqFileProgressCallback)(const char *fileName, int current, int total);

// Settings and local work.
ZQSCALE_API int zqscaleLoadIniFile(const char *systemCfgPath);
ZQSCALE_API int zqscaleLoadHZCode(int mode);
ZQSCALE_API int zqscaleCreateFontLib(const char *json, ZqFileProgressCallback progress);
// Charset number of an installed font family (>= 0), negative when unknown.
ZQSCALE_API int zqscaleGetFontCharset(const char *fontFamily);
ZQSCALE_API int zqscaleCreateCustomFont(const char *fontFamily, ZqFileProgressCallback progress);
// Breaks the transfer in progress: every running call and every call on a
// link that was open at that moment fails until the link is closed.
ZQSCALE_API void zqscaleSetTransBreak(int mode);

// Link. address is an IPv4 text (TCP) or a serial port name; portOrBaud is
// the baud rate of a serial link (0 for TCP).
ZQSCALE_API int zqscaleConnect(const char *address, int portOrBaud, int *handle);
ZQSCALE_API int zqscaleDisConnect(int handle);
// JSON text {"Protocol": n, ...} into buffer (at most size bytes with NUL).
ZQSCALE_API int zqscaleGetScaleType(int handle, char *buffer, int size);

// Raw frames: 261 (ShortFrame) or 265 (LongFrame) bytes.
ZQSCALE_API int zqscaleDownLoadData(int handle, const unsigned char *frame, int length);
// The scale's answer frame goes to answer (ZQSCALE_ANSWER_SIZE bytes).
ZQSCALE_API int zqscaleUploadData(int handle, const unsigned char *frame, int length,
                                  unsigned char *answer);

// Master data.
ZQSCALE_API int zqscaleClearPLUData(int handle);
ZQSCALE_API int zqscaleDownLoadPLU(int handle, const char *json, int batchIndex);
ZQSCALE_API int zqscaleUploadPluData(int handle, int lfCode, char *buffer, int size);
ZQSCALE_API int zqscaleDownLoadHotkey(int handle, const int *keys84, int packet);
ZQSCALE_API int zqscaleDownLoadMessage(int handle, int index, const char *text, int length,
                                       int *written);
ZQSCALE_API int zqscaleUploadMessage(int handle, int index, char *buffer, int size);
ZQSCALE_API int ClearMessage(int handle);
ZQSCALE_API int zqscaleDownLoadAdHead(int handle, const char *text, int length);
ZQSCALE_API int zqscaleDownLoadAdTail(int handle, const char *text, int length);
ZQSCALE_API int zqscaleUploadDataAdHead(int handle, char *buffer, int size);
ZQSCALE_API int zqscaleUploadDataAdTail(int handle, char *buffer, int size);
ZQSCALE_API int zqscaleUpDatePrice(int handle, const char *json);
ZQSCALE_API int zqscaleDownLoadWeightUnit(int handle, const char *json);
ZQSCALE_API int zqscaleDownLoadCustomBar(int handle, const char *json);
ZQSCALE_API int zqscaleDownLoadVenderPassWord(int handle, const char *json);
ZQSCALE_API int zqscaleDownloadExchangeRate(int handle, int rate);
ZQSCALE_API int zqscaleClearPluNutritionData(int handle);
ZQSCALE_API int zqscaleDownLoadNutritionTable(int handle, const char *json);
ZQSCALE_API int zqscaleDownLoadPluNutrition(int handle, const char *json);
ZQSCALE_API int zqscaleDownLoadDisCountSchedule(int handle, const char *json);
ZQSCALE_API int zqscaleUpLoadDisCountSchedule(int handle, char *buffer, int size);
// JSON text of the weight on the platter into buffer.
ZQSCALE_API int zqscaleGetPluWeight(int handle, char *buffer, int size);

// Sales records, one callback per record; mode 1 uploads all records.
ZQSCALE_API int zqscaleUploadSaleData(int handle, int mode, ZqSaleRecordCallback record);

// Firmware over a link of its own; *stage receives the last stage reached.
ZQSCALE_API int zqscaleUpgradeFirmware(const char *path, const char *address, int portOrBaud,
                                       int *stage, ZqFirmwareProgressCallback progress);
// Sends the custom font made by zqscaleCreateCustomFont; non-zero is success.
ZQSCALE_API int zqscaleDownloadCustomFontFile(int handle, ZqFileProgressCallback progress);

// The manager binds these, in this order.
#define ZQSCALE_MANAGER_ENTRIES(X) \
    X(zqscaleLoadIniFile) \
    X(zqscaleConnect) \
    X(zqscaleDownLoadData) \
    X(zqscaleDisConnect) \
    X(zqscaleClearPLUData) \
    X(zqscaleUploadData) \
    X(zqscaleDownLoadPLU) \
    X(zqscaleDownLoadHotkey) \
    X(zqscaleDownLoadMessage) \
    X(zqscaleDownLoadAdHead) \
    X(zqscaleDownLoadAdTail) \
    X(zqscaleUpDatePrice) \
    X(zqscaleDownLoadWeightUnit) \
    X(zqscaleDownLoadCustomBar) \
    X(zqscaleDownLoadVenderPassWord) \
    X(zqscaleDownloadExchangeRate) \
    X(zqscaleUploadSaleData) \
    X(zqscaleUpgradeFirmware) \
    X(zqscaleLoadHZCode) \
    X(zqscaleCreateFontLib) \
    X(zqscaleGetScaleType) \
    X(zqscaleSetTransBreak) \
    X(zqscaleUploadPluData) \
    X(zqscaleClearPluNutritionData) \
    X(zqscaleDownLoadNutritionTable) \
    X(zqscaleDownLoadPluNutrition) \
    X(zqscaleUploadMessage) \
    X(ClearMessage) \
    X(zqscaleUploadDataAdHead) \
    X(zqscaleUploadDataAdTail) \
    X(zqscaleDownLoadDisCountSchedule) \
    X(zqscaleUpLoadDisCountSchedule) \
    X(zqscaleGetPluWeight) \
    X(zqscaleGetFontCharset)

// The label editor binds these, in this order.
#define ZQSCALE_EDITOR_ENTRIES(X) \
    X(zqscaleLoadIniFile) \
    X(zqscaleConnect) \
    X(zqscaleDownLoadData) \
    X(zqscaleDisConnect) \
    X(zqscaleUploadData) \
    X(zqscaleGetScaleType) \
    X(zqscaleCreateCustomFont) \
    X(zqscaleDownloadCustomFontFile) \
    X(zqscaleSetTransBreak)

// Every export of the library.
#define ZQSCALE_ALL_ENTRIES(X) \
    ZQSCALE_MANAGER_ENTRIES(X) \
    X(zqscaleCreateCustomFont) \
    X(zqscaleDownloadCustomFontFile)

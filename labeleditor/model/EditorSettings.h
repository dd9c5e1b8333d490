#pragma once
#include <QString>
#include <QVariant>

class SettingsFile;

// The editor's one settings object on SYSTEM.CFG beside the program; created
// by main before any window and deleted after the event loop. The manager
// writes the same file: SettingsFile keeps the keys each program changed.
extern SettingsFile *appSettings;

// Reads the key of the group with the default. Without a settings object it
// answers the default.
QVariant settingValue(const QString &group, const QString &key, const QVariant &defaultValue);
// Sets the key of the group, written at the next syncSettings; nothing
// without a settings object.
void setSettingValue(const QString &group, const QString &key, const QVariant &value);
// Writes what was set to the file; false with the reason when it could not
// be written, and then what was set is dropped: the editor holds what the
// file holds.
bool syncSettings(QString *why);

// Every group and key of SYSTEM.CFG that the editor reads or writes.
namespace EditorKeys {
inline const QString LanguageGroup = QStringLiteral("Language");
inline const QString Language = QStringLiteral("Language");
inline const QString DefaultGroup = QStringLiteral("Default");
inline const QString PrintWeightUnit = QStringLiteral("Print weight unit of unit price");
inline const QString ManagerGroup = QStringLiteral("WJB1000");
inline const QString Position = QStringLiteral("Position");
inline const QString FunctionGroup = QStringLiteral("Function");
inline const QString IsMakeFont = QStringLiteral("IsMakeFont");
inline const QString ScaleFontGroup = QStringLiteral("Scale Font");
inline const QString SbcsName = QStringLiteral("SBCS Name");
inline const QString LabelGroup = QStringLiteral("Label");
inline const QString LabelCaption = QStringLiteral("LabelCaption");
inline const QString LabelFileGroup = QStringLiteral("LabelFile");
inline const QString FileName = QStringLiteral("fileName");
inline const QString CommGroup = QStringLiteral("Comm");
inline const QString CommType = QStringLiteral("CommType");
inline const QString Port = QStringLiteral("Port");
inline const QString BaudRate = QStringLiteral("BaudRate");
inline const QString Ip = QStringLiteral("IP");
inline const QString VersionGroup = QStringLiteral("Version");
inline const QString LabelAppName = QStringLiteral("LabelAppName");
inline const QString Build = QStringLiteral("build");
inline const QString CompanyName = QStringLiteral("CompanyName");
inline const QString Version = QStringLiteral("version");
inline const QString Www = QStringLiteral("www");
inline const QString LogoName = QStringLiteral("logoname");

// Defaults of the keys that have fixed ones.
inline const QString DefaultLanguage = QStringLiteral("en_US");
inline const QString DefaultLabelCaption = QStringLiteral("Label editor");
inline const QString DefaultLogoName = QStringLiteral("./images/ZQ_logo.jpg");
constexpr bool DefaultPrintWeightUnit = true;
constexpr int DefaultPosition = 2;
constexpr bool DefaultIsMakeFont = false;
constexpr int DefaultCommType = 1;
}

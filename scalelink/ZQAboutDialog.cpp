/*
 * Builds the About box in code. Its labels get the form's texts first, then each is replaced by
 * the reader's value for its key in group Version. Without a given reader, that value comes from
 * SYSTEM.CFG in the program directory. The web address is the only rich-text label and is escaped
 * before it is wrapped in a link. The logo path comes from the same reader.
 */
#include "ZQAboutDialog.h"

#include "ProgramDir.h"
#include "SettingsFile.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *plainLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Settings texts are shown as they stand, never interpreted as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace

QString ZQAboutDialog::programFileText(const QString &key, const QString &defaultValue)
{
    // Read within the settings file's bound, as the programs read it.
    const SettingsFile file(ProgramDir::filePath(QStringLiteral("SYSTEM.CFG")));
    // A key such as "build" is read as "Version/build"; defaultValue is returned when the file
    // gives no value for it.
    return file.value(QStringLiteral("Version/") + key, defaultValue).toString();
}

ZQAboutDialog::ZQAboutDialog(QWidget *parent, Program program, const VersionText &versionText)
    : QDialog(parent)
{
    // An empty std::function means no reader was passed; the static file reader then stands in, so
    // every lookup below goes through text.
    const VersionText text = versionText ? versionText : VersionText(&ZQAboutDialog::programFileText);
    const bool editor = program == LabelEditor;
    setObjectName(QStringLiteral("ZQAboutDialog"));
    if (editor)
        resize(463, 450);
    else
        resize(464, 436);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    setWindowTitle(tr("About"));

    labelLogo = new QLabel(this);
    labelLogo->setObjectName(QStringLiteral("labelLogo"));
    labelLogo->setScaledContents(true);
    labelLogo->setFixedSize(420, 160);
    // Only the name label differs between the two programs: its default text here and its key
    // below.
    labelName = plainLabel("labelName", editor ? tr("Label edit") : tr("WJB1000"), this);
    labelVersion = plainLabel("labelVersion", tr("Version 1.01"), this);
    labelBuild = plainLabel("labelBuild", tr("Build 2020.11"), this);
    labelCompany = plainLabel("labelCompany", tr("ZQ Scale Systems Co., Ltd."), this);
    labelCompany->setWordWrap(true);
    labelWebsite = plainLabel("labelWebsite", tr("www.zqscale.example"), this);
    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(labelLogo, 0, Qt::AlignHCenter);
    layout->addWidget(labelName);
    layout->addWidget(labelVersion);
    layout->addWidget(labelBuild);
    layout->addWidget(labelCompany);
    layout->addWidget(labelWebsite);
    layout->addStretch(1);
    layout->addWidget(OKBtn, 0, Qt::AlignHCenter);

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Each label's current text is handed in as the default, so a key absent from group Version
    // keeps the form's text.
    labelName->setText(text(editor ? QStringLiteral("LabelAppName") : QStringLiteral("WJB1000AppName"), labelName->text()));
    labelBuild->setText(text(QStringLiteral("build"), labelBuild->text()));
    labelCompany->setText(text(QStringLiteral("CompanyName"), labelCompany->text()));
    labelVersion->setText(text(QStringLiteral("version"), labelVersion->text()));

    // The address becomes a link; escaping keeps a stored value from adding markup.
    const QString address = text(QStringLiteral("www"), labelWebsite->text()).toHtmlEscaped();
    labelWebsite->setTextFormat(Qt::RichText);
    labelWebsite->setOpenExternalLinks(false);
    // An empty address leaves the label blank instead of showing an empty link; with external
    // links off, QLabel shows the link but does not open it itself.
    labelWebsite->setText(address.isEmpty() ? QString()
                                            : QStringLiteral("<a href=\"%1\">%1</a>").arg(address));

    // A relative logo path resolves against the working directory; an image that does not load
    // leaves the logo area empty.
    const QString logo = text(QStringLiteral("logoname"), QStringLiteral("./images/ZQ_logo.jpg"));
    const QPixmap picture(logo);
    if (picture.isNull())
        labelLogo->clear();
    else
        labelLogo->setPixmap(picture);

    // Binds on_OKBtn_clicked to OKBtn's clicked signal by object name, which is why OKBtn was
    // given that object name above.
    QMetaObject::connectSlotsByName(this);
}

ZQAboutDialog::~ZQAboutDialog() = default;

void ZQAboutDialog::on_OKBtn_clicked()
{
    accept();
    close();
}

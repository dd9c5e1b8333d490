#pragma once
#include <QApplication>

// The PLU sheet tool's application object: an error thrown by the sheet or
// file code during event handling is shown in a box and the program goes on.
class PluApplication : public QApplication
{
public:
    PluApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

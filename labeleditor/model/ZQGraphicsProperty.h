#pragma once
#include <QObject>
#include <QString>

// What every label item carries beside its graphics: layer, the editor's own
// selection mark, and the size, rotation and data of data-field items.
class ZQGraphicsProperty : public QObject
{
    Q_OBJECT
public:
    explicit ZQGraphicsProperty(QObject *parent = nullptr) : QObject(parent) {}

    bool m_selected = false;
    int m_layer = 0;        // 0 background, 1 data fields
    double m_width = 0;     // dots
    double m_height = 0;    // dots
    int m_rotation = 0;     // 0, 90 or 270
    int m_symbology = 0;    // barcode symbology number
    QString m_text;
};

#include "ui/logger/LogChoiceBox.h"

#include <QAbstractItemView>
#include <QStylePainter>

void tLogChoiceBox::showPopup()
{
    if (mBeforePopup)
        mBeforePopup();
    // The details may have widened the entries: the list opens as wide as its longest one.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
    QComboBox::showPopup();
}

void tLogChoiceBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = option.currentText.section(QStringLiteral(" · "), 0, 0);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

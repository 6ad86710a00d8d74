#pragma once

#include <QComboBox>

#include <functional>

// The choice of a stored log: a drop-down list that lets its owner fill in the entries' details (name, start,
// size) just before the list opens, so they are read from the instrument only when someone looks at them. Closed,
// the box shows the chosen log's number alone (the text up to the first " · "): the header fields beside it tell
// the rest, and a narrow box shows no cut text.
class tLogChoiceBox : public QComboBox
{
    Q_OBJECT

public:
    explicit tLogChoiceBox(QWidget *pParent = nullptr) : QComboBox(pParent) {}

    // Called before the list opens; may talk to the instrument and change the entries' texts.
    void SetBeforePopup(std::function<void()> pBeforePopup) { mBeforePopup = std::move(pBeforePopup); }

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    std::function<void()> mBeforePopup;
};

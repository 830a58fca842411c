/*
 * Builds a label that only hands its parent to QLabel.
 */
#include "register/balancelabel.h"

BalanceLabel::BalanceLabel(QWidget *parent)
    : QLabel(parent)
{
}

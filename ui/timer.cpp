#include "ui/timer.h"

ModelTimer::ModelTimer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &ModelTimer::ticked);
}

void ModelTimer::set_interval(int milliseconds) {
    if (milliseconds <= 0)
        timer_.stop();
    else
        timer_.start(milliseconds);
}

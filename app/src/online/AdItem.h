#pragma once

// One advertisement as read from the local copy of the description.

#include <QDateTime>
#include <QMap>
#include <QString>

struct AdItem {
    int id = 0;
    QDateTime beginTime;
    QDateTime endTime;
    qint64 showInterval = 0; // seconds between two shows
    bool canDisable = false;
    QMap<QString, QString> urls; // "url_<language>" → link ("none": not in that language)
    QMap<QString, QString> imgs; // "img_<language>" → picture (local file name in the copy)
};

#pragma once
// Patient photos: "<code>.jpg" in the pict_member folder of the data folder, with temp.jpg
// of that folder standing in when a photo is missing or unreadable. The file name comes from
// a code the user typed, so a code that could point outside the folder names no photo.

#include <QImage>
#include <QString>

namespace registers
{

// "<code>.jpg", or empty when the code holds a path separator or "..".
QString patientPhotoName(const QString &code);

// Loads pict_member/<fileName>; false (image null) when the name is empty or the file
// cannot be read.
bool loadMemberPicture(const QString &fileName, QImage &image);

// The stand-in picture pict_member/temp.jpg (null image when that is missing too).
QImage standInPhoto();

// A patient's photo as the forms show it: the file name for the caption under it, or
// "ไม่พบรูป ..." with the stand-in picture when the photo cannot be read. No code names
// temp.jpg itself.
struct ShownPhoto {
    QString caption; // the file name, or the missing-photo notice
    QImage image;    // the photo or the stand-in; null when both are missing
};
ShownPhoto patientPhotoOrStandIn(const QString &custNo);

} // namespace registers

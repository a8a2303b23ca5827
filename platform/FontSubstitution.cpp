/*
 * Maps the design face, the first name in designFaceFamilies, to the remaining names in order
 * through Qt's substitution table, and builds fonts of that face at a pixel height.
 */
#include "platform/FontSubstitution.h"

#include "platform/FaceLookup.h"

#include <QStringList>

QString designFace() { return QString::fromStdString(designFaceFamilies().front()); }

void substituteDesignFace()
{
    QStringList names;
    for (const std::string& family : designFaceFamilies()) names << QString::fromStdString(family);
    const QString designed = names.takeFirst();
    QFont::insertSubstitutions(designed, names);
}

QFont designFont(int pixelHeight)
{
    QFont font(designFace());
    font.setPixelSize(pixelHeight);
    return font;
}

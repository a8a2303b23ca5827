#include "platform/FontSubstitution.h"

#include <QStringList>

void substituteDesignFace()
{
    const QStringList substitutes{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};
    QFont::insertSubstitutions(kDesignFace, substitutes);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), substitutes);
}

QFont designFont(int pixelHeight)
{
    QFont font(kDesignFace);
    font.setPixelSize(pixelHeight);
    return font;
}

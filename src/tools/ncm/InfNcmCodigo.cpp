/*
 * Cuts an NCM code into its five levels when the object is built and keeps each level as text, as
 * a number and as the code accumulated up to it. The descriptions are left empty here, and the
 * text dump prints them as they stand at the time of the call.
 */
#include "tools/ncm/InfNcmCodigo.h"

#include "common/Rotinasgerais.h"
#include "ui/Dialogs.h"

#include <QStringList>

namespace zelmonte {

// For the digits 01012100 the parts are 01, 01, 21, 0 and 0, and the level codes 01, 0101, 010121,
// 0101210 and 01012100. Digits past the eighth stay in CodNcmSemFormat and enter no level.
TInfNcmCodigo::TInfNcmCodigo(const QString& codigo) {
    CodNcmRecebido = codigo;
    CodNcmSemFormat = Rotinasgerais::SoDigitos(codigo);
    const QString& d = CodNcmSemFormat;
    strCapitulo = d.mid(0, 2);
    strPosicao = d.mid(2, 2);
    strSubPosicao = d.mid(4, 2);
    // mid past the end of the text gives an empty string, so short codes need no test here.
    strItem = d.mid(6, 1);
    strSubItem = d.mid(7, 1);
    // A level's code needs every digit of the level: "010" has a chapter
    // and no position.
    const int fins[] = {2, 4, 6, 7, 8};
    // This table, partes and numeros follow the same level order as fins; a level added or moved
    // in one must be in all.
    QString* const codigos[] = {&CodCapitulo, &CodPosicao, &CodSubPosicao, &CodItem, &CodSubItem};
    for (int i = 0; i < 5; ++i)
        if (d.size() >= fins[i]) *codigos[i] = d.left(fins[i]);
    const QString* const partes[] = {&strCapitulo, &strPosicao, &strSubPosicao, &strItem, &strSubItem};
    int* const numeros[] = {&Capitulo, &Posicao, &SubPosicao, &Item, &SubItem};
    // An empty part converts to 0, so a number of 0 does not tell a missing level from one written
    // as zeros; the level's code does.
    for (int i = 0; i < 5; ++i) *numeros[i] = partes[i]->toInt();
    ok_ = true;
}

QString TInfNcmCodigo::TextoDados() const {
    const QString sep = QStringLiteral(" - ");
    QStringList l;
    // The empty strings become blank lines between the groups once joined.
    l << QStringLiteral("DADOS CLASSE TInfNcmCodigo, baseados na máscara '9999.99.9.9'") << QString()
      << QStringLiteral("strCapitulo: ") + strCapitulo << QStringLiteral("strPosicao: ") + strPosicao
      << QStringLiteral("strSubPosicao: ") + strSubPosicao << QStringLiteral("strItem: ") + strItem
      << QStringLiteral("strSubItem: ") + strSubItem << QStringLiteral("CodNcmRecebido: ") + CodNcmRecebido
      << QStringLiteral("CodNcmSemFormat: ") + CodNcmSemFormat << QString()
      << QStringLiteral("CodCapitulo: ") + CodCapitulo << QStringLiteral("CodPosicao: ") + CodPosicao
      << QStringLiteral("CodSubPosicao: ") + CodSubPosicao << QStringLiteral("CodItem: ") + CodItem
      << QStringLiteral("CodSubItem: ") + CodSubItem << QString()
      << QStringLiteral("CodCapitulo: ") + CodCapitulo + sep + DescCapitulo
      << QStringLiteral("CodPosicao: ") + CodPosicao + sep + DescPosicao
      << QStringLiteral("CodSubPosicao: ") + CodSubPosicao + sep + DescSubPosicao
      << QStringLiteral("CodItem: ") + CodItem + sep + DescItem
      << QStringLiteral("CodSubItem: ") + CodSubItem + sep + DescSubItem << QString()
      << QStringLiteral("Capitulo: ") + QString::number(Capitulo) << QStringLiteral("Posicao: ") + QString::number(Posicao)
      << QStringLiteral("SubPosicao: ") + QString::number(SubPosicao) << QStringLiteral("Item: ") + QString::number(Item)
      << QStringLiteral("SubItem: ") + QString::number(SubItem);
    return l.join(QLatin1Char('\n'));
}

void TInfNcmCodigo::MostraDados() const { ui::dialogs().Message(TextoDados()); }

}  // namespace zelmonte

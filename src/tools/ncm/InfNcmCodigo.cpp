#include "tools/ncm/InfNcmCodigo.h"

#include "common/Rotinasgerais.h"

namespace zelmonte {

TInfNcmCodigo::TInfNcmCodigo(const QString& codigo) {
    CodNcmRecebido = codigo;
    CodNcmSemFormat = Rotinasgerais::SoDigitos(codigo);
    const QString& d = CodNcmSemFormat;
    strCapitulo = d.mid(0, 2);
    strPosicao = d.mid(2, 2);
    strSubPosicao = d.mid(4, 2);
    strItem = d.mid(6, 1);
    strSubItem = d.mid(7, 1);
    // A level's code needs every digit of the level: "010" has a chapter
    // and no position.
    const int fins[] = {2, 4, 6, 7, 8};
    QString* const codigos[] = {&CodCapitulo, &CodPosicao, &CodSubPosicao, &CodItem, &CodSubItem};
    for (int i = 0; i < 5; ++i)
        if (d.size() >= fins[i]) *codigos[i] = d.left(fins[i]);
    const QString* const partes[] = {&strCapitulo, &strPosicao, &strSubPosicao, &strItem, &strSubItem};
    int* const numeros[] = {&Capitulo, &Posicao, &SubPosicao, &Item, &SubItem};
    for (int i = 0; i < 5; ++i) *numeros[i] = partes[i]->toInt();
    ok_ = true;
}

}  // namespace zelmonte

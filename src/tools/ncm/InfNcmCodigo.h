#pragma once

// An NCM code as the NCM tool reads it, cut by the mask 9999.99.9.9 into
// its levels: the digits of chapter (2), position (2), sub-position (2),
// item (1) and sub-item (1), each level's code (the digits up to and with
// it; empty past the code's end) and, beside each, the description that
// the data module fills from CAD_NCM.

#include <QString>

namespace zelmonte {

class TInfNcmCodigo {
public:
    QString CodNcmRecebido;   // as received
    QString CodNcmSemFormat;  // its digits only
    int Capitulo = 0, Posicao = 0, SubPosicao = 0, Item = 0, SubItem = 0;
    QString strCapitulo, strPosicao, strSubPosicao, strItem, strSubItem;
    QString CodCapitulo, CodPosicao, CodSubPosicao, CodItem, CodSubItem;
    QString DescCapitulo, DescPosicao, DescSubPosicao, DescItem, DescSubItem;

    TInfNcmCodigo() = default;
    explicit TInfNcmCodigo(const QString& codigo);
    bool Ok() const { return ok_; }
    // Every member in one text, and that text in one message box.
    QString TextoDados() const;
    void MostraDados() const;

private:
    bool ok_ = false;
};

}  // namespace zelmonte

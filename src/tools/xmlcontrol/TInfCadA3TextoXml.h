#pragma once

// One row of A3_TEXTOXML, the register of stored NF-e XML files: the note's
// keys, emitter, recipient, issue date and the whole text of the file as the
// file's own bytes (the register keeps what the file held).

#include "common/RecordBase.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace miraduto {

class TInfCadA3TextoXml : public records::Registro<TInfCadA3TextoXml, 0> {
public:
    static const records::Colunas<TInfCadA3TextoXml>& Colunas();
    bool Valido() const { return ok; }
    // Reads the current row of the dataset by column name; the file's text
    // as stored, byte for byte. Always true.
    bool CarregaDados(const fb::Query& q);
    bool CarregaDados(const fb::Query* q) { return CarregaDados(*q); }
    // Field by field, the flag and TEXTO's bytes included.
    bool operator==(const TInfCadA3TextoXml& o) const;

    QString CHAVE;
    QString CNPJ_EMIT;
    QString CNPJ_DEST;
    // The platform's day count: 0 is 30/12/1899, the empty date.
    double DATA_EMISSAO = 0;
    int ANO_EMISSAO = 0;
    int MES_EMISSAO = 0;
    QByteArray TEXTO;
    int CONTROLE = 0;
    QString CHAVE2;

    // DATA_EMISSAO as a date (30/12/1899 for the empty one).
    QDate DataEmissao() const;
};

}  // namespace miraduto

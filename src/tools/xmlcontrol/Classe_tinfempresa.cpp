#include "tools/xmlcontrol/Classe_tinfempresa.h"

#include "fb/Query.h"

namespace miraduto {

const records::Colunas<TInfEmpresa>& TInfEmpresa::Colunas() {
    static const records::Colunas<TInfEmpresa> c = {
        {"codigo", &TInfEmpresa::codigo},
        {"nome", &TInfEmpresa::nome},
        {"fantasia", &TInfEmpresa::fantasia},
    };
    return c;
}

// nome, cnpj and LOGRADOURO come from other columns and are set by the
// loader and the copy.
const records::Colunas<TInfEstab>& TInfEstab::Colunas() {
    static const records::Colunas<TInfEstab> c = {
        {"CODIGO", &TInfEstab::CODIGO},
        {"CODEMPRESA", &TInfEstab::CODEMPRESA},
        {"NOME", &TInfEstab::NOME},
        {"CNPJ", &TInfEstab::CNPJ},
        {"INSCRICAO", &TInfEstab::INSCRICAOESTADUAL},
        {"END_NUMERO", &TInfEstab::NUMERO},
        {"END_COMPLEM", &TInfEstab::COMPLEMENTO},
        {"END_BAIRRO", &TInfEstab::BAIRRO},
        {"END_DISTRITO", &TInfEstab::DISTRITO},
        {"END_MUNICIPIO", &TInfEstab::MUNICIPIO},
        {"END_CEP", &TInfEstab::CEP},
        {"END_UF", &TInfEstab::UF},
    };
    return c;
}

TInfEstab& TInfEstab::operator=(const TInfEstab& o) {
    if (&o == this) return *this;
    ok = o.ok;
    records::CopiaColunas(*this, o, Colunas());
    nome = o.NOME;
    cnpj = o.CNPJ;
    LOGRADOURO = o.LOGRADOURO;
    return *this;
}

bool TInfEstab::CarregaDados(const fb::Query& q) {
    carregaColunas(q);
    nome = NOME;
    cnpj = CNPJ;
    LOGRADOURO = q.FieldByName(QStringLiteral("END_LOGRAD_TIPO")).AsString().trimmed() + QStringLiteral(", ") +
                 q.FieldByName(QStringLiteral("END_LOGRAD_NOME")).AsString();
    return true;
}

QString TInfEstab::TextoEndereco() const {
    QString r = LOGRADOURO.trimmed();
    for (const QString* parte : {&NUMERO, &COMPLEMENTO, &BAIRRO})
        if (!parte->isEmpty()) r += QStringLiteral(", ") + parte->trimmed();
    if (!MUNICIPIO.isEmpty()) {
        r += QStringLiteral(", ") + MUNICIPIO.trimmed();
        if (!UF.isEmpty()) r += QStringLiteral(" - ") + UF.trimmed();
    }
    return r;
}

}  // namespace miraduto

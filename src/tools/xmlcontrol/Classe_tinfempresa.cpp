#include "tools/xmlcontrol/Classe_tinfempresa.h"

#include "fb/Query.h"

namespace miraduto {

namespace {
QString T(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }
}  // namespace

void TInfEmpresa::Limpa() {
    Valido = false;
    codigo.clear();
    nome.clear();
    fantasia.clear();
}

bool TInfEmpresa::CarregaDados(const fb::Query& q) {
    Valido = true;
    codigo = T(q, "codigo");
    nome = T(q, "nome");
    fantasia = T(q, "fantasia");
    return true;
}

TInfEstab& TInfEstab::operator=(const TInfEstab& o) {
    Valido = o.Valido;
    CODIGO = o.CODIGO;
    CODEMPRESA = o.CODEMPRESA;
    NOME = o.NOME;
    CNPJ = o.CNPJ;
    INSCRICAOESTADUAL = o.INSCRICAOESTADUAL;
    nome = o.NOME;
    cnpj = o.CNPJ;
    LOGRADOURO = o.LOGRADOURO;
    NUMERO = o.NUMERO;
    COMPLEMENTO = o.COMPLEMENTO;
    BAIRRO = o.BAIRRO;
    DISTRITO = o.DISTRITO;
    MUNICIPIO = o.MUNICIPIO;
    CEP = o.CEP;
    UF = o.UF;
    return *this;
}

void TInfEstab::Limpa() {
    Valido = false;
    for (QString* t : {&CODIGO, &CODEMPRESA, &NOME, &CNPJ, &INSCRICAOESTADUAL, &nome, &cnpj, &LOGRADOURO, &NUMERO,
                       &COMPLEMENTO, &BAIRRO, &DISTRITO, &MUNICIPIO, &CEP, &UF})
        t->clear();
}

bool TInfEstab::CarregaDados(const fb::Query& q) {
    Valido = true;
    CODIGO = T(q, "CODIGO");
    CODEMPRESA = T(q, "CODEMPRESA");
    NOME = T(q, "NOME");
    CNPJ = T(q, "CNPJ");
    INSCRICAOESTADUAL = T(q, "INSCRICAO");
    nome = NOME;
    cnpj = CNPJ;
    LOGRADOURO = T(q, "END_LOGRAD_TIPO").trimmed() + QStringLiteral(", ") + T(q, "END_LOGRAD_NOME");
    NUMERO = T(q, "END_NUMERO");
    COMPLEMENTO = T(q, "END_COMPLEM");
    BAIRRO = T(q, "END_BAIRRO");
    DISTRITO = T(q, "END_DISTRITO");
    MUNICIPIO = T(q, "END_MUNICIPIO");
    CEP = T(q, "END_CEP");
    UF = T(q, "END_UF");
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

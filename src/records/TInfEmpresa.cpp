/*
 * Loads, copies, clears and lists the data of the audited company. The three loaders fill the same
 * four members and raise ok, and differ only in the column names they ask for, so the caller picks
 * the one that fits its query. All values are read as text.
 */
#include "records/TInfEmpresa.h"

TInfEmpresa& TInfEmpresa::Copia(const TInfEmpresa& o) {
    if (this == &o) return *this;
    codigo = o.codigo;
    nome = o.nome;
    fantasia = o.fantasia;
    inscricao = o.inscricao;
    ok = o.ok;
    return *this;
}

void TInfEmpresa::Limpa() {
    codigo.clear();
    nome.clear();
    fantasia.clear();
    inscricao.clear();
    ok = false;
}

bool TInfEmpresa::CarregaDados(const fb::Query& ds) {
    ok = true;
    codigo = ds.FieldByName(QStringLiteral("codigo")).AsString();
    nome = ds.FieldByName(QStringLiteral("nome")).AsString();
    fantasia = ds.FieldByName(QStringLiteral("fantasia")).AsString();
    inscricao = ds.FieldByName(QStringLiteral("inscricao")).AsString();
    return ok;
}

bool TInfEmpresa::CarregaDadosCnpj(const fb::Query& ds) {
    ok = true;
    // The tax number stands in for the code here, so codigo means a different key depending on
    // which loader ran.
    codigo = ds.FieldByName(QStringLiteral("cnpj")).AsString();
    nome = ds.FieldByName(QStringLiteral("nome")).AsString();
    fantasia = ds.FieldByName(QStringLiteral("fantasia")).AsString();
    inscricao = ds.FieldByName(QStringLiteral("inscricao")).AsString();
    return ok;
}

// For queries that name their columns in upper case; unlike the other two loaders it returns
// nothing, and the caller reads ok instead.
void TInfEmpresa::CarregaDadosMaiusculas(const fb::Query& ds) {
    codigo = ds.FieldByName(QStringLiteral("CODIGO")).AsString();
    nome = ds.FieldByName(QStringLiteral("NOME")).AsString();
    fantasia = ds.FieldByName(QStringLiteral("FANTASIA")).AsString();
    inscricao = ds.FieldByName(QStringLiteral("INSCRICAO")).AsString();
    ok = true;
}

void TInfEmpresa::Descreve(QStringList& lista) const {
    auto linha = [&](const char* rotulo, const QString& valor) {
        // Labels are padded to 12 characters so that the equals signs line up: "nome" gets eight
        // blanks before "= ". Lines are appended, and what the list already held stays.
        lista << QString::fromLatin1(rotulo).leftJustified(12, QLatin1Char(' ')) + QStringLiteral("= ") + valor;
    };
    linha("codigo", codigo);
    linha("nome", nome);
    linha("fantasia", fantasia);
    linha("cnpj_matriz", cnpj_matriz);
    linha("inscricao", inscricao);
}

/*
 * Loads, copies and clears an establishment's data, and writes its address and a listing of its
 * fields. The loader reads a query whose street is split into type and name, and joins the two in
 * LOGRADOURO, which TextoEndereco later uses as the head of the address. NOME and CNPJ are also
 * kept in the lower-case members nome and cnpj, which both the loader and Copia fill from the
 * upper-case values.
 */
#include "records/TInfEstab.h"

TInfEstab& TInfEstab::Copia(const TInfEstab& o) {
    if (this == &o) return *this;
    ok = o.ok;
    CODIGO = o.CODIGO;
    CODEMPRESA = o.CODEMPRESA;
    NOME = o.NOME;
    CNPJ = o.CNPJ;
    INSCRICAOESTADUAL = o.INSCRICAOESTADUAL;
    INSCRICAOMUNICIPAL = o.INSCRICAOMUNICIPAL;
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
    EMAIL = o.EMAIL;
    FAX = o.FAX;
    FONE = o.FONE;
    REFERENCIA = o.REFERENCIA;
    return *this;
}

void TInfEstab::Limpa() {
    ok = false;
    // The list holds pointers so that clear() acts on the members themselves and not on copies.
    for (QString* s : {&CODIGO, &CODEMPRESA, &NOME, &CNPJ, &INSCRICAOESTADUAL, &INSCRICAOMUNICIPAL, &nome, &cnpj,
                       &LOGRADOURO, &NUMERO, &COMPLEMENTO, &BAIRRO, &DISTRITO, &MUNICIPIO, &CEP, &UF, &EMAIL, &FAX,
                       &FONE, &REFERENCIA})
        s->clear();
}

bool TInfEstab::CarregaDados(const fb::Query& ds) {
    auto campo = [&](const char* n) { return ds.FieldByName(QString::fromLatin1(n)).AsString(); };
    ok = true;
    CODIGO = campo("CODIGO");
    CODEMPRESA = campo("CODEMPRESA");
    NOME = campo("NOME");
    CNPJ = campo("CNPJ");
    // The state registration comes from a column named just INSCRICAO, so member and column names
    // differ here.
    INSCRICAOESTADUAL = campo("INSCRICAO");
    INSCRICAOMUNICIPAL.clear();
    nome = NOME;
    cnpj = CNPJ;
    // Only the type is trimmed, and a comma separates it from the name: "RUA " and "DAS FLORES"
    // become "RUA, DAS FLORES".
    LOGRADOURO = campo("END_LOGRAD_TIPO").trimmed() + QStringLiteral(", ") + campo("END_LOGRAD_NOME");
    NUMERO = campo("END_NUMERO");
    COMPLEMENTO = campo("END_COMPLEM");
    BAIRRO = campo("END_BAIRRO");
    DISTRITO = campo("END_DISTRITO");
    MUNICIPIO = campo("END_MUNICIPIO");
    CEP = campo("END_CEP");
    UF = campo("END_UF");
    // These four are not read from the query; clearing them keeps a reused record from showing the
    // contacts of the establishment loaded before.
    EMAIL.clear();
    FAX.clear();
    FONE.clear();
    REFERENCIA.clear();
    return ok;
}

QString TInfEstab::TextoEndereco() const {
    QString r = LOGRADOURO.trimmed();
    // Empty parts are skipped along with their separator: "RUA, DAS FLORES", number "10", no
    // complement and district "CENTRO" give "RUA, DAS FLORES, 10, CENTRO".
    for (const QString* s : {&NUMERO, &COMPLEMENTO, &BAIRRO})
        if (!s->isEmpty()) r += QStringLiteral(", ") + s->trimmed();
    // The state is written only after a municipality; without one, UF is left out even when
    // filled. DISTRITO and CEP take no part in this text.
    if (!MUNICIPIO.isEmpty()) {
        r += QStringLiteral(", ") + MUNICIPIO.trimmed();
        if (!UF.isEmpty()) r += QStringLiteral(" - ") + UF.trimmed();
    }
    return r;
}

void TInfEstab::Descreve(QStringList& lista) const {
    auto linha = [&](const char* rotulo, const QString& valor) {
        // The width of 21 exceeds the longest label, INSCRICAOMUNICIPAL with 18 characters, so
        // every equals sign falls in the same column. Empty fields still get their line, and
        // existing lines of the list are kept.
        lista << QString::fromLatin1(rotulo).leftJustified(21, QLatin1Char(' ')) + QStringLiteral("= ") + valor;
    };
    linha("CODIGO", CODIGO);
    linha("CODEMPRESA", CODEMPRESA);
    linha("NOME", NOME);
    linha("CNPJ", CNPJ);
    linha("INSCRICAOESTADUAL", INSCRICAOESTADUAL);
    linha("INSCRICAOMUNICIPAL", INSCRICAOMUNICIPAL);
    linha("nome", nome);
    linha("cnpj", cnpj);
    linha("LOGRADOURO", LOGRADOURO);
    linha("NUMERO", NUMERO);
    linha("COMPLEMENTO", COMPLEMENTO);
    linha("BAIRRO", BAIRRO);
    linha("DISTRITO", DISTRITO);
    linha("MUNICIPIO", MUNICIPIO);
    linha("CEP", CEP);
    linha("UF", UF);
    linha("EMAIL", EMAIL);
    linha("FAX", FAX);
    linha("FONE", FONE);
    linha("REFERENCIA", REFERENCIA);
}

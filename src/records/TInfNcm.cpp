/*
 * Describes the rows of the NCM level tables to the shared record code, splits a written NCM code
 * into its levels, and turns the results into text for a message box. The record classes supply
 * column tables through Colunas(); TCadNcmSubPosic_5 also has a loader of its own that reads by
 * column name. TInfNcmCodigo does its splitting in the constructor, and its text methods then read
 * the stored parts without parsing again. TInfNcm holds one record per level and prints them from
 * section to sub-item, but only once Encontrado has been set by whoever filled it.
 */
#include "records/TInfNcm.h"

#include "common/Rotinasgerais.h"
#include "text/BrFormat.h"

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Each entry ties a column name to a member pointer, which lets shared code walk the
// record without knowing its type. A new member has to be entered here as well, or code that walks
// the table will not see it. The other Colunas() methods work the same way.
const records::Colunas<TInfNcmSecao>& TInfNcmSecao::Colunas() {
    using T = TInfNcmSecao;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},       {"ABREVIADO", &T::ABREVIADO},       {"DESCRICAO", &T::DESCRICAO},
        {"CAPITULO_INI", &T::CAPITULO_INI}, {"CAPITULO_FIM", &T::CAPITULO_FIM},
    };
    return c;
}

const records::Colunas<TInfNcmCapitulo>& TInfNcmCapitulo::Colunas() {
    using T = TInfNcmCapitulo;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"COD_SECAO", &T::COD_SECAO}, {"COD_NCM", &T::COD_NCM}, {"DESCRICAO", &T::DESCRICAO}};
    return c;
}

const records::Colunas<TInfNcmPosicao>& TInfNcmPosicao::Colunas() {
    using T = TInfNcmPosicao;
    static const records::Colunas<T> c{{"CODIGO", &T::CODIGO},
                                       {"COD_CAPITULO", &T::COD_CAPITULO},
                                       {"COD_NCM", &T::COD_NCM},
                                       {"DESCRICAO", &T::DESCRICAO}};
    return c;
}

const records::Colunas<TInfNcmItem>& TInfNcmItem::Colunas() {
    using T = TInfNcmItem;
    static const records::Colunas<T> c{{"CODIGO", &T::CODIGO},
                                       {"COD_SUBPOSIC_6", &T::COD_SUBPOSIC_6},
                                       {"COD_NCM", &T::COD_NCM},
                                       {"DESCRICAO", &T::DESCRICAO}};
    return c;
}

const records::Colunas<TInfNcmSubItem>& TInfNcmSubItem::Colunas() {
    using T = TInfNcmSubItem;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"COD_ITEM", &T::COD_ITEM}, {"COD_NCM", &T::COD_NCM}, {"DESCRICAO", &T::DESCRICAO}};
    return c;
}

const records::Colunas<TCadNcmSubPosic_5>& TCadNcmSubPosic_5::Colunas() {
    using T = TCadNcmSubPosic_5;
    static const records::Colunas<T> c{{"CODIGO", &T::CODIGO},
                                       {"COD_POSICAO", &T::COD_POSICAO},
                                       {"COD_NCM", &T::COD_NCM},
                                       {"DESCRICAO", &T::DESCRICAO}};
    return c;
}

// Reads the row the query stands on and does not move it. The two keys are converted from text,
// while COD_NCM and DESCRICAO are stored untrimmed, which is why DescreveEstrutura trims the
// description when it prints it.
bool TCadNcmSubPosic_5::CarregaDados(const fb::Query& q) {
    ok = true;
    CODIGO = text::StrToInt(q.FieldByName(QStringLiteral("CODIGO")).AsString());
    COD_POSICAO = text::StrToInt(q.FieldByName(QStringLiteral("COD_POSICAO")).AsString());
    COD_NCM = q.FieldByName(QStringLiteral("COD_NCM")).AsString();
    DESCRICAO = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    return ok;
}

const records::Colunas<TCadNcmSubPosic_6>& TCadNcmSubPosic_6::Colunas() {
    using T = TCadNcmSubPosic_6;
    static const records::Colunas<T> c{{"CODIGO", &T::CODIGO},
                                       {"COD_SUBPOSIC_5", &T::COD_SUBPOSIC_5},
                                       {"COD_NCM", &T::COD_NCM},
                                       {"DESCRICAO", &T::DESCRICAO}};
    return c;
}

const records::Colunas<TInfRegReuneNcm>& TInfRegReuneNcm::Colunas() {
    using T = TInfRegReuneNcm;
    static const records::Colunas<T> c{
        {"COD_TABELA", &T::COD_TABELA}, {"NOME_TABELA", &T::NOME_TABELA}, {"CODIGO_NA_TAB", &T::CODIGO_NA_TAB},
        {"COD_FK", &T::COD_FK},         {"COD_NCM", &T::COD_NCM},         {"DESCRICAO", &T::DESCRICAO},
    };
    return c;
}

// The split goes by digit position alone, so dots in the input have no influence. "8471.30.12"
// becomes the digits "84713012" and the parts "84", "71", "30", "1" and "2". Digits after the
// eighth stay in CodNcmSemFormat but enter no part.
TInfNcmCodigo::TInfNcmCodigo(const QString& codigo) {
    CodNcmRecebido = codigo;
    CodNcmSemFormat = Rotinasgerais::SoDigitos(codigo);
    // Positions are 1-based in the mask: 1-2, 3-4, 5-6, 7, 8. A part past the
    // end of the digits is empty; one that reaches past it is shorter.
    const QString& d = CodNcmSemFormat;
    strCapitulo = d.mid(0, 2);
    strPosicao = d.mid(2, 2);
    strSubPosicao = d.mid(4, 2);
    strItem = d.mid(6, 1);
    strSubItem = d.mid(7, 1);

    // These three arrays run in parallel: index i must mean the same level in all of them, from
    // chapter at 0 to sub-item at 4. The loops below depend on that order, both for pairing and
    // for joining.
    QString* const partes[] = {&strCapitulo, &strPosicao, &strSubPosicao, &strItem, &strSubItem};
    int* const numeros[] = {&Capitulo, &Posicao, &SubPosicao, &Item, &SubItem};
    QString* const codigos[] = {&CodCapitulo, &CodPosicao, &CodSubPosicao, &CodItem, &CodSubItem};

    // A missing part and a part of zeros both give 0 here. To tell them apart, test whether the
    // matching str member is empty.
    for (int i = 0; i < 5; ++i) *numeros[i] = partes[i]->isEmpty() ? 0 : partes[i]->toInt();

    QString acumulado;
    bool todas = true;
    // Builds the code of each level by adding its part to those before it: "84", "8471", "847130",
    // "8471301", "84713012". Digits fill the parts from the left, so after the first empty part
    // the rest are empty too and the loop can stop. A short input such as "847" gives CodCapitulo
    // "84" and CodPosicao "847", and leaves the deeper codes empty.
    for (int i = 0; i < 5; ++i) {
        if (partes[i]->isEmpty()) {
            todas = false;
            break;
        }
        acumulado += *partes[i];
        *codigos[i] = acumulado;
    }
    if (todas) {
        DescCapitulo.clear();
        DescPosicao.clear();
        DescSubPosicao.clear();
        DescItem.clear();
        DescSubItem.clear();
    }
    ok = true;
}

// Works from the split parts, not from the received text, so the punctuation of the input does not
// survive: "84713012" comes out as "8471.30.1.2". Testing each part first avoids a trailing dot
// when the code is short: "847130" gives "8471.30", and an empty code gives an empty text.
QString TInfNcmCodigo::CodigoEstruturado() const {
    QString t = strCapitulo + strPosicao;
    if (!strSubPosicao.isEmpty()) t += QLatin1Char('.') + strSubPosicao;
    if (!strItem.isEmpty()) t += QLatin1Char('.') + strItem;
    if (!strSubItem.isEmpty()) t += QLatin1Char('.') + strSubItem;
    return t;
}

// The level codes appear twice, first alone and then with their descriptions. Where no description
// has been filled in, the second form ends right after the separator, as in "CodItem: 8471301 - ".
QString TInfNcmCodigo::textoMembros() const {
    const QString sep = QStringLiteral(" - ");
    QStringList l;
    l << QStringLiteral("DADOS CLASSE TInfNcmCodigo, baseados na máscara '9999.99.9.9'") << QString()
      << QStringLiteral("variaveis STRINGS individuais") << QStringLiteral("strCapitulo: ") + strCapitulo
      << QStringLiteral("strPosicao: ") + strPosicao << QStringLiteral("strSubPosicao: ") + strSubPosicao
      << QStringLiteral("strItem: ") + strItem << QStringLiteral("strSubItem: ") + strSubItem
      << QStringLiteral("CodNcmRecebido: ") + CodNcmRecebido << QStringLiteral("CodNcmSemFormat: ") + CodNcmSemFormat
      << QString() << QStringLiteral("codigos nos níveis") << QStringLiteral("CodCapitulo: ") + CodCapitulo
      << QStringLiteral("CodPosicao: ") + CodPosicao << QStringLiteral("CodSubPosicao: ") + CodSubPosicao
      << QStringLiteral("CodItem: ") + CodItem << QStringLiteral("CodSubItem: ") + CodSubItem << QString()
      << QStringLiteral("codigos nas Tabelas") << QStringLiteral("CodCapitulo: ") + CodCapitulo + sep + DescCapitulo
      << QStringLiteral("CodPosicao: ") + CodPosicao + sep + DescPosicao
      << QStringLiteral("CodSubPosicao: ") + CodSubPosicao + sep + DescSubPosicao
      << QStringLiteral("CodItem: ") + CodItem + sep + DescItem
      << QStringLiteral("CodSubItem: ") + CodSubItem + sep + DescSubItem << QString()
      << QStringLiteral("variaveis NUMERICAS") << QStringLiteral("Capitulo: ") + records::Str(Capitulo)
      << QStringLiteral("Posicao: ") + records::Str(Posicao) << QStringLiteral("SubPosicao: ") + records::Str(SubPosicao)
      << QStringLiteral("Item: ") + records::Str(Item) << QStringLiteral("SubItem: ") + records::Str(SubItem)
      << QString() << QStringLiteral("Código estruturado") << CodigoEstruturado();
    return records::TextoDasLinhas(l);
}

void TInfNcmCodigo::MostraDados() const { records::MostraTexto(textoMembros()); }

// The list is emptied before the found check, so lines from an earlier call never remain when the
// result is false.
bool TInfNcm::DescreveEstrutura(QStringList& linhas) const {
    linhas.clear();
    if (!Encontrado) return false;
    const QString sep = QStringLiteral(" - ");
    // Appends one level's line to the caller's list, which it holds by reference. With code "84",
    // description " Reatores " and key 12, the chapter line reads "-> Capitulo: 84 - Reatores -
    // [12]". A level the lookup left blank still gets its line, with empty texts and key 0, so the
    // number of lines stays the same.
    const auto nivel = [&](const char* rotulo, const QString& cod, const QString& desc, int codigo, const char* abre) {
        linhas << QStringLiteral("-> ") + QString::fromUtf8(rotulo) + cod + sep + desc.trimmed() + sep +
                      QLatin1String(abre) + records::Str(codigo) + QLatin1Char(']');
    };
    linhas << QStringLiteral("-> NCM Consultado: ") + CodNcm;
    // The section's description is written as stored.
    linhas << QStringLiteral("-> SEÇÃO: ") + records::Str(Secao.CODIGO) + sep + Secao.DESCRICAO;
    nivel("Capitulo: ", Capitulo.COD_NCM, Capitulo.DESCRICAO, Capitulo.CODIGO, "[");
    nivel("Posicao: ", Posicao.COD_NCM, Posicao.DESCRICAO, Posicao.CODIGO, "[");
    nivel("SubPosic_5: ", SubPosic_5.COD_NCM, SubPosic_5.DESCRICAO, SubPosic_5.CODIGO, "[");
    nivel("SubPosic_6: ", SubPosic_6.COD_NCM, SubPosic_6.DESCRICAO, SubPosic_6.CODIGO, "{");
    nivel("Item: ", Item.COD_NCM, Item.DESCRICAO, Item.CODIGO, "[");
    nivel("SubItem: ", SubItem.COD_NCM, SubItem.DESCRICAO, SubItem.CODIGO, "[");
    return true;
}

void TInfNcm::ExibeEstrutura() const {
    QStringList l;
    // The result can be ignored: when nothing was found the list is empty, and joining it gives an
    // empty text.
    DescreveEstrutura(l);
    records::MostraTexto(l.join(QLatin1Char('\n')));
}

// Existence tests and deletion guards of the audit registers: before a
// window deletes a register row it asks for the reason the row may not go,
// and the guards that have dependants ask whether rows of a dependent table
// name the row's key.

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

using consulta::ErroConsulta;
using consulta::ErroDe;
using consulta::OperacaoR;
using consulta::TextoDoErro;
using namespace Geralbrevanton;

namespace {

// 1 when a row of tabela names the key in coluna, else 0.
int TemLinha(Tdmarquivos& dm, const char* teste, const QString& tabela, const char* coluna, const QString& chave) {
    // The test's name goes into the error prefix, so a failure reports the method that asked and
    // not this shared helper. The yes or no becomes 1 or 0 because the guards below return these
    // values as reason codes.
    return dm.Existe(OperacaoR(ErroDe(teste)),
                     [&](QStringList& l) {
                         consulta::SelecaoOnde(l, QStringLiteral("CODIGO"), tabela, QLatin1String(coluna), chave);
                     })
               ? 1
               : 0;
}

// The number of rows of tabela that name the key in coluna.
int ContaLinhas(Tdmarquivos& dm, const char* teste, const QString& tabela, const char* coluna, const QString& chave) {
    // COUNT(*) without grouping gives exactly one row, zero included, so n is set once from the
    // first field. The start value 0 stands if the reader is not called.
    int n = 0;
    dm.Leitura(OperacaoR(ErroDe(teste)),
               [&](QStringList& l) {
                   consulta::SelecaoOnde(l, QStringLiteral("COUNT(*)"), tabela, QLatin1String(coluna), chave);
               },
               [&n](fb::Query& q) { n = q.Fields(0).AsInteger(); });
    return n;
}

// Debit-statement rows of an AI/NF of the anticipation: partial first, then
// total.
int AiNfAntecipacaoTemLinhas(Tdmarquivos& dm, const char* teste, const QString& chave) {
    // The total table is read only when the partial one has no row, and the answer is the same 1
    // for either, so a caller cannot tell which table held the dependant.
    if (TemLinha(dm, teste, AUD121_AI_NF_ANTPARC, "CODIGO_AI_NF", chave)) return 1;
    return TemLinha(dm, teste, AUD122_AI_NF_ANTTOT, "CODIGO_AI_NF", chave);
}

}  // namespace

// #teste turns the method's name into the text passed to the helper, so the name in an error
// follows the method when it is renamed. Both macros are undefined after the list.
#define BREVANTON_TEM(teste, tabela, coluna) \
    int Tdmarquivos::teste(const QString& codigo) { return TemLinha(*this, #teste, tabela, coluna, codigo); }
// Methods made by this macro return a count and not a 1 or 0 flag: three matching rows give 3.
// Guards built on them therefore compare with zero before they return a reason.
#define BREVANTON_CONTA(teste, tabela, coluna) \
    int Tdmarquivos::teste(const QString& codigo) { return ContaLinhas(*this, #teste, tabela, coluna, codigo); }

// Each entry names the dependent table and the column in it that holds the parent's key, not the
// parent's own table. TemNcmSecao("5") looks in NCM_2_SECAO for a row whose CODVIGENCIA is 5. A
// wrong column here would let a parent go while its children stay.
BREVANTON_TEM(TemNcmSecao, NCM_2_SECAO, "CODVIGENCIA")
BREVANTON_TEM(TemNcmCap, NCM_3_CAPITULO, "CODSECAO")
BREVANTON_TEM(TemDemDebDenExp, AUD065_DN_EXP_DEMONS, "CODIGO_DN_EXP")
BREVANTON_TEM(TemDemDebAiNf, AUD061_AI_NF_DEMONS, "CODIGO_AI_NF")
BREVANTON_TEM(TemSubGrupoProd, AUD_111PROD_SUBGR, "CODGRUPO")
BREVANTON_TEM(TemSubSubGrupoProd, AUD_112PROD_SUBSUBGR, "CODSUBGRUPO")
BREVANTON_CONTA(AuditTemNotaContrib, AUD_ENT000_NOTAS, "REMETENTE")
BREVANTON_CONTA(AuditTemItemNaNota, AUD_ENT001_ITENS, "CODIGONOTA")
BREVANTON_CONTA(AuditTemItemNaNotaSai, AUD_SAI001_ITENS, "CODIGONOTA")
BREVANTON_TEM(TemNotaNaDistancia, AUD_ENT000_NOTAS, "CODDISTA")
BREVANTON_TEM(TemGrupoMva, AUD_101MVA_GR, "CODVIGENCIA")
BREVANTON_TEM(TemSubgrupoMva, AUD_102MVA_SUBGR, "CODGRUPO")
BREVANTON_TEM(TemItemMva, AUD_103MVA_ITENS, "CODSUBGRUPO")
BREVANTON_TEM(TemSubItemMva, AUD_103MVA_SUBITENS, "CODITEM")
BREVANTON_TEM(TemNcmNoItemMva, AUD_1031MVA_IT_NCM, "CODITEM")
BREVANTON_TEM(TemCestNoItemMva, AUD_1032MVA_IT_CEST, "CODITEM")
BREVANTON_TEM(TemProdutoNesteMva, AUD_11_CADPROD, "COD_MVA")

#undef BREVANTON_TEM
#undef BREVANTON_CONTA

int Tdmarquivos::AiNfAntTemDemDeb_2(const QString& codigo) {
    return AiNfAntecipacaoTemLinhas(*this, "AiNfAntTemDemDeb_2", codigo);
}

// Runs the same two-table test as AiNfAntTemDemDeb_2; only the name reported in an error differs.
int Tdmarquivos::AiNfAntecTemDemDeb(const QString& codigo) {
    return AiNfAntecipacaoTemLinhas(*this, "AiNfAntecTemDemDeb", codigo);
}

// Borrows the product list of the sub-subgroup instead of running an existence query of its own,
// so the test follows whatever rows that list selects. It only needs to know whether a first row
// exists.
int Tdmarquivos::Aud_SubSubGrProdTemProd(const QString& codigo) {
    try {
        ui::DataSource* ds = Aud_ProdsDeUmSubSubGr(codigo, QString());
        fb::Query& q = *ds->DataSet();
        // The cursor is placed on the first row before Eof is asked, since Eof tells of an empty
        // result only from there.
        q.First();
        const bool tem = !q.Eof();
        // The answer is kept in tem before the close, because q refers to the data set that
        // belongs to ds and must not be read afterwards.
        FechaQueryGenerico(ds);
        return tem ? 1 : 0;
    } catch (const std::exception& e) {
        // Any standard exception leaves as ErroConsulta with this routine's prefix, the inner text
        // kept behind it.
        throw ErroConsulta(ErroDe("Aud_SubSubGrProdTemProd") + TextoDoErro(e));
    }
}

// Takes no key: one row anywhere in the table is enough for 1, so the statement has no WHERE.
int Tdmarquivos::TemMunicipiosCadastrados() {
    return Existe(OperacaoR(ErroDe("TemMunicipiosCadastrados")),
                  [](QStringList& l) { l << QStringLiteral("SELECT CODIGO FROM ") + AA_010CAD_MUNIC; })
               ? 1
               : 0;
}

// ============================================================ the guards

int Tdmarquivos::MotivoNaoExcluirDenExp(const QString& codigo) { return TemDemDebDenExp(codigo); }
// In this and the other guards 0 means that no dependent row was found, and any other value is the
// reason code.
int Tdmarquivos::MotivoNaoExcluirAiNf(const QString& codigo) { return TemDemDebAiNf(codigo); }
int Tdmarquivos::MotivoNaoExcluirAiNfAnt_2(const QString& codigo) { return AiNfAntTemDemDeb_2(codigo); }
int Tdmarquivos::MotivoNaoExcluirAiNfAnt(const QString& codigo) { return AiNfAntTemDemDeb_2(codigo); }
int Tdmarquivos::MotivoNaoExcluirAiNfAntec(const QString& codigo) { return AiNfAntecTemDemDeb(codigo); }
int Tdmarquivos::MotivoNaoExcluirNcmVigencia(const QString& codigo) { return TemNcmSecao(codigo); }
int Tdmarquivos::MotivoNaoExcluirNcmSecao(const QString& codigo) { return TemNcmCap(codigo); }
int Tdmarquivos::MotivoNaoExcluirDistancia(const QString& codigo) { return TemNotaNaDistancia(codigo); }
// AuditTemItemNaNotaSai returns a count, so five items must become reason 1 and not reason 5.
int Tdmarquivos::MotivoNaoExcluirNotaSai(const QString& codigo) { return AuditTemItemNaNotaSai(codigo) > 0 ? 1 : 0; }
int Tdmarquivos::MotivoNaoExcluirGrupoProd(const QString& codigo) { return TemSubGrupoProd(codigo); }
int Tdmarquivos::MotivoNaoExcluirSubGrupoProd(const QString& codigo) { return TemSubSubGrupoProd(codigo); }
int Tdmarquivos::MotivoNaoExcluirSubSubGrupoProd(const QString& codigo) { return Aud_SubSubGrProdTemProd(codigo); }
int Tdmarquivos::MotivoNaoExcluirEmitDestin(const QString& codigo) { return AuditTemNotaContrib(codigo) > 0 ? 1 : 0; }
int Tdmarquivos::MotivoNaoExcluirNotaEnt(const QString& codigo) { return AuditTemItemNaNota(codigo) > 0 ? 1 : 0; }
int Tdmarquivos::MotivoNaoExcluirMvaVigencia(const QString& codigo) { return TemGrupoMva(codigo); }
int Tdmarquivos::MotivoNaoExcluirMvaGrupo(const QString& codigo) { return TemSubgrupoMva(codigo) ? 1 : 0; }
int Tdmarquivos::MotivoNaoExcluirMvaSubGrupo(const QString& codigo) { return TemItemMva(codigo) ? 1 : 0; }

// The tests run in a fixed order and the first that finds a row decides the code: an item with
// both sub-items and NCM rows gives 1, and 2 appears only once the sub-items are gone. Changing
// the order changes which reason is reported.
int Tdmarquivos::MotivoNaoExcluirMvaItem(const QString& codigo) {
    if (TemSubItemMva(codigo)) return 1;
    if (TemNcmNoItemMva(codigo)) return 2;
    if (TemCestNoItemMva(codigo)) return 3;
    return 0;
}

// The only reason this guard gives is 2, so a caller should compare with zero and not with 1.
int Tdmarquivos::MotivoNaoExcluirMvaSubItem(const QString& codigo) { return TemProdutoNesteMva(codigo) ? 2 : 0; }

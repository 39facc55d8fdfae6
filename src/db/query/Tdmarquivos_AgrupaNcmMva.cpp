// The grouping of entry items by NCM for the definition of MVA codes: the
// working table AUD_ENT105_AGRU_NCM2 (rebuilt whole from a grouping the
// window made, keeping only the groups the company MVA register covers),
// its open groups, the items with the register's NCM entries that cover
// them (one line per match), counted by group, and an establishment's items
// of one group.
//
// The rebuild is one unit: the old table and its decisions stay unless every
// group was written.

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "ui/Dialogs.h"

using consulta::InteiroSql;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// Decodes the literal as UTF-8, so the accented messages keep their letters whatever the system's
// own encoding is.
QString S(const char* texto) { return QString::fromUtf8(texto); }

// The column set is the same either way; only the place of EMIT_UF and ALIQCRED_ADMITIDA moves.
// With ordemTabela they come right after NCM, so the third column is EMIT_UF; without it they
// follow PASSOU and the third is ANO. Code that reads these rows by position depends on which
// order was asked for.
QStringList ColunasAgrupamento(bool ordemTabela) {
    const QStringList chaves{QStringLiteral("A.ANO"), QStringLiteral("A.CFOP"), QStringLiteral("A.CST"),
                             QStringLiteral("A.COD_MVA"), QStringLiteral("A.QUANT"), QStringLiteral("A.PASSOU")};
    QStringList c{QStringLiteral("A.CODIGO"), QStringLiteral("A.NCM")};
    if (ordemTabela)
        c << QStringLiteral("A.EMIT_UF") << QStringLiteral("A.ALIQCRED_ADMITIDA") << chaves;
    else
        c << chaves << QStringLiteral("A.EMIT_UF") << QStringLiteral("A.ALIQCRED_ADMITIDA");
    c << QStringLiteral("A.CONTROLE");
    return c;
}

// Writes the statement up to its FROM, with the table as A. The caller adds its own WHERE after it
// and hands the ordering to Consulta separately.
void Agrupamento(QStringList& l, bool ordemTabela) {
    Selecao(l, ColunasAgrupamento(ordemTabela));
    l << QStringLiteral("FROM ") + AUD_ENT105_AGRU_NCM2 + QStringLiteral(" A");
}

// The digits of an NCM column (its dots taken out).
QString Digitos(const QString& coluna) { return QStringLiteral("REPLACE( ") + coluna + QStringLiteral(", '.', '' )"); }

// The NCM entries of the company MVA register as ABCD: their digits
// (NCM_MVA), how many (LARGURA2) and, with descricao, the description of
// their MVA subgroup (DESCRICAO_2).
void EntradasMva(QStringList& l, bool descricao) {
    // The WITH block has to open the statement, so this routine is called before any SELECT line
    // is added.
    l << QStringLiteral("WITH ABCD AS (");
    // An entry written 8471.30 becomes NCM_MVA 847130 with LARGURA2 6. The width is counted after
    // the dots are gone, because the join cuts the item's digits to that same length.
    l << QStringLiteral("SELECT ") + Digitos(QStringLiteral("A.NCM")) + QStringLiteral(" NCM_MVA, CHAR_LENGTH( ") +
             Digitos(QStringLiteral("A.NCM")) + QStringLiteral(" ) LARGURA2") +
             (descricao ? QStringLiteral(", C.DESCRICAO DESCRICAO_2") : QString());
    l << QStringLiteral("FROM ") + AUD_1031MVA_IT_NCM + QStringLiteral(" A");
    // The description is two steps away: the entry leads to its item, the item to its subgroup.
    // The outer joins keep an entry whose item or subgroup is not found, with a null description,
    // so it still covers items.
    if (descricao) {
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_ITENS + QStringLiteral(" B ON B.CODIGO = A.CODITEM");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_102MVA_SUBGR + QStringLiteral(" C ON C.CODIGO = B.CODSUBGRUPO");
    }
    l << QStringLiteral(")");
}

// An entry covers an item when its digits begin the item's digits.
QString Cobre() {
    // Expects the item table as A1 and the block of EntradasMva ahead of it. An item 8471.30.12
    // meets both an entry 8471 (first 4 digits) and an entry 8471.30 (first 6), giving two lines.
    // The join is outer so that an item without a match stays, with NCM_MVA null, which is what
    // selector 2 looks for in the queries below.
    return QStringLiteral("LEFT OUTER JOIN ABCD B1 ON B1.NCM_MVA = LEFT( ") + Digitos(QStringLiteral("A1.NCM")) +
           QStringLiteral(", B1.LARGURA2 )");
}

}  // namespace

// ======================================================= grouping table

ui::DataSource* Tdmarquivos::CadReuneAgrupEntNcmMva(const QString& ordem, int filtro) {
    // 0 lists the groups without a condition, 1 those whose PASSOU is null, 2 those where it is
    // filled. Any other value shows the message and then runs with no condition, as 0 does.
    if (filtro < 0 || filtro > 2)
        ui::ShowMessage(S("Tdmarquivos::CadReuneAgrupEntNcmMva: valor do parametro filtro (") + QString::number(filtro) +
                        S(") não previsto"));
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CadReuneAgrupEntNcmMva:")), [filtro](QStringList& l) {
        Agrupamento(l, false);
        if (filtro == 1) l << QStringLiteral("WHERE PASSOU IS NULL");
        if (filtro == 2) l << QStringLiteral("WHERE PASSOU IS not NULL");
    }, ordem, QStringLiteral("ORDER BY A.NCM"));
}

// Gives the same rows and columns as CadReuneAgrupEntNcmMva with filter 1, under an error prefix
// of its own.
ui::DataSource* Tdmarquivos::CadReuneAgrupEntNcmMva_ND(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CadReuneAgrupEntNcmMva_ND:")), [](QStringList& l) {
        Agrupamento(l, false);
        l << QStringLiteral("WHERE A.PASSOU IS NULL");
    }, ordem, QStringLiteral("ORDER BY A.NCM"));
}

// Selects the same undefined groups as the routine above, but with EMIT_UF and ALIQCRED_ADMITIDA
// next to the NCM and with CODIGO in the ordering text. CODIGO is numbered as the rebuild writes
// the rows, so it follows the order of the grouping they came from.
ui::DataSource* Tdmarquivos::CodMvaAindaNaoDefinidoAgrNcm(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CodMvaAindaNaoDefinidoAgrNcm:")), [](QStringList& l) {
        Agrupamento(l, true);
        l << QStringLiteral("WHERE ( ") << QStringLiteral(" ( A.PASSOU IS NULL )") << QStringLiteral(" ) ");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// Takes an open grouping, moves its cursor through the rows and puts it back on the first. An
// empty grouping, or one with no covered NCM, leaves the table empty.
bool Tdmarquivos::CriaTabAssociaNcmComMva(fb::Query& grupos) {
    const QString prefixo = S("erro rotina dmarquivos::CriaTabAssociaNcmComMva: ");
    // These lists are not local, and lista1 goes into the failure report. Clearing them here keeps
    // lines of an earlier routine out of a report raised before the first INSERT is built.
    lista1.clear();
    lista2.clear();
    try {
        // Every field the rows are read by, before the table is touched.
        const QStringList campos = grupos.FieldNames();
        for (const char* c : {"NCM", "ANO", "CFOP", "CST", "COD_MVA", "QUANT"})
            if (!campos.contains(QLatin1String(c)))
                throw consulta::ErroConsulta(QStringLiteral("campo ") + QLatin1String(c) +
                                             S(" não encontrado no agrupamento"));
        // The rebuild runs in another transaction, which would not see pending changes of this one
        // and could collide with them on the same rows. Retaining keeps the open cursors alive,
        // where a plain commit would close them. What is committed here stays committed even if
        // the rebuild then fails.
        if (tr_ && tr_->InTransaction()) tr_->CommitRetaining();
        // The emptying and the INSERTs both receive t. A write added here must receive it too, or
        // it would fall outside the unit.
        Rotinasfirebird::EmTransacaoPropria(*db_, [this, &grupos](fb::Transaction& t) {
            // Emptied with its generator back at 0: the keys below are 1, 2, ...
            ApagaRegistrosTabela(AUD_ENT105_AGRU_NCM2, &t);
            const QString gerador = Rotinasfirebird::NomeGenerator(AUD_ENT105_AGRU_NCM2);
            // The cursor may stand on any row when it arrives, so the walk starts from the first.
            for (grupos.First(); !grupos.Eof(); grupos.Next()) {
                const auto texto = [&grupos](const char* c) { return grupos.FieldByName(QLatin1String(c)).AsString(); };
                // A skipped group uses up no key, since GEN_ID runs inside the INSERT: of three
                // groups with the second not covered, the other two get 1 and 2.
                if (!ExisteMvaPeloNcm(texto("NCM"), QString())) continue;
                // The lists are appended to, so without this the second group's statement would
                // still contain the first one's.
                lista1.clear();
                lista2.clear();
                // The order of these columns must match the values in lista2. PASSOU, EMIT_UF,
                // ALIQCRED_ADMITIDA and CONTROLE are not written, so they take whatever the table
                // itself gives them.
                lista1 << QStringLiteral("INSERT INTO ") + AUD_ENT105_AGRU_NCM2 << QStringLiteral("(") << QStringLiteral("CODIGO,")
                       << QStringLiteral("NCM,") << QStringLiteral("ANO,") << QStringLiteral("CFOP,") << QStringLiteral("CST,")
                       << QStringLiteral("COD_MVA,") << QStringLiteral("QUANT");
                // The values become part of the SQL text and are not bound, hence the conversion
                // of each field by its type. The pieces carry their own commas; the join adds just
                // line breaks.
                lista2 << QStringLiteral("GEN_ID( ") + gerador + QStringLiteral(", 1 ), ")
                       << Rotinasgerais::TrataStringFirebird(texto("NCM")) + QStringLiteral(", ")
                       << Rotinasgerais::TrataNumeroFirebird(texto("ANO")) + QStringLiteral(", ")
                       << Rotinasgerais::TrataStringFirebird(texto("CFOP")) + QStringLiteral(", ")
                       << Rotinasgerais::TrataStringFirebird(texto("CST")) + QStringLiteral(", ")
                       << Rotinasgerais::TrataNumeroFirebird(texto("COD_MVA")) + QStringLiteral(", ")
                       << Rotinasgerais::TrataNumeroFirebird(texto("QUANT"));
                lista1 << QStringLiteral(") VALUES (") << lista2 << QStringLiteral(")");
                db_->ExecuteImmediate(lista1.join(QLatin1Char('\n')), &t);
            }
        });
    } catch (const std::exception& e) {
        // lista1 holds the last INSERT built. If the NCM lookup fails on a later group, that is
        // the statement of the last covered group before it.
        Falha(prefixo + consulta::TextoDoErro(e), Trata::S, lista1);
    }
    grupos.First();
    return true;
}

// ========================================= items and the entries covering them

ui::DataSource* Tdmarquivos::CsDefineAntec_x(int selector, const QString& ordem, TParAgruNcmMva_x filtro) {
    // Selector 1 keeps the covered items, 2 those no entry covers, any other value both. As an
    // item appears once per covering entry, adding up VALORPRODUTO over the lines can count an
    // item more than once.
    Operacao op = OperacaoM(S("erro rotina dmarquivos::CsDefineAntec_x:"));
    op.salva = {QStringLiteral("CsDefineAntec_x.txt"), consulta::Pasta::TextosSql, true};
    return Consulta(op, [selector, &filtro](QStringList& l) {
        const QStringList colunas{QStringLiteral("NCM_ITEM"), QStringLiteral("NCM_MVA"), QStringLiteral("ANO"),
                                  QStringLiteral("DATAEMI"), QStringLiteral("CFOP"), QStringLiteral("CST"),
                                  QStringLiteral("NUMORDEMITEM"), QStringLiteral("CODPRODSERV"), QStringLiteral("NOME_PROD"),
                                  QStringLiteral("UNIDADE"), QStringLiteral("QUANTIDADE"), QStringLiteral("VALORUNITPROD"),
                                  QStringLiteral("VALORPRODUTO"), QStringLiteral("COD_MVA"), QStringLiteral("DESCRICAO_MVA"),
                                  QStringLiteral("NAO_ANTECIPAR"), QStringLiteral("ST_PAGO_NA_FONTE"),
                                  QStringLiteral("DEFINIDO_ANTEC"), QStringLiteral("VRET_ADMITIDA"), QStringLiteral("CODIGO"),
                                  QStringLiteral("CODIGONOTA")};
        EntradasMva(l, true);
        // The outer SELECT lets the WHERE use names such as NCM_ITEM, ANO or DESCRICAO_MVA, which
        // SQL does not accept in the WHERE of the level that defines them. It also fixes the final
        // column order; a name added here must exist in the inner list.
        Selecao(l, colunas);
        l << QStringLiteral("FROM (");
        Selecao(l, {QStringLiteral("A1.NCM NCM_ITEM"), QStringLiteral("B1.NCM_MVA"),
                    QStringLiteral("EXTRACT( YEAR FROM A1.DATAEMI ) ANO"), QStringLiteral("A1.DATAEMI"), QStringLiteral("A1.CFOP"),
                    QStringLiteral("A1.CST"), QStringLiteral("A1.COD_MVA"), QStringLiteral("A1.NUMORDEMITEM"),
                    QStringLiteral("A1.CODPRODSERV"), QStringLiteral("C1.DESCRICAO NOME_PROD"), QStringLiteral("C1.UNIDADE"),
                    QStringLiteral("A1.QUANTIDADE"), QStringLiteral("A1.VALORUNITPROD"), QStringLiteral("A1.VALORPRODUTO"),
                    QStringLiteral("B1.DESCRICAO_2 DESCRICAO_MVA"), QStringLiteral("A1.NAO_ANTECIPAR"),
                    QStringLiteral("A1.ST_PAGO_NA_FONTE"), QStringLiteral("A1.DEFINIDO_ANTEC"),
                    QStringLiteral("A1.VRET_ADMITIDA"), QStringLiteral("A1.CODIGO"), QStringLiteral("A1.CODIGONOTA")});
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A1");
        l << Cobre();
        // An item whose product code is not in the register is kept, with null name and unit.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" C1 ON C1.CODIGO = A1.CODPRODSERV");
        l << QStringLiteral(") X");
        // With selector 0 and an inactive filter the text stays empty and no WHERE is written.
        // With selector 1 and an active filter it becomes NCM_MVA IS NOT NULL AND followed
        // directly by the filter's text, which therefore must not be empty and must bring its own
        // leading separator.
        QString condicao = selector == 1 ? QStringLiteral("NCM_MVA IS NOT NULL")
                           : selector == 2 ? QStringLiteral("NCM_MVA IS NULL")
                                           : QString();
        if (filtro.Ativo)
            condicao = condicao.isEmpty() ? filtro.TextoCondicao() : condicao + QStringLiteral(" AND") + filtro.TextoCondicao();
        if (!condicao.isEmpty()) l << QStringLiteral("WHERE ") + condicao;
    }, ordem);
}

// NCM_MVA is one of the grouping keys, so an item covered by two entries is counted once in each
// of two groups. The NCM comes out as NCM_ITEM, a name CriaTabAssociaNcmComMva does not look for.
ui::DataSource* Tdmarquivos::CsDefineAntec_x_Agrup(int selector) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CsDefineAntec_x_Agrup:")), [selector](QStringList& l) {
        EntradasMva(l, false);
        Selecao(l, {QStringLiteral("A1.NCM NCM_ITEM"), QStringLiteral("EXTRACT( YEAR FROM A1.DATAEMI ) ANO"),
                    QStringLiteral("A1.CFOP"), QStringLiteral("A1.CST"), QStringLiteral("A1.COD_MVA"), QStringLiteral("B1.NCM_MVA"),
                    QStringLiteral("A1.NAO_ANTECIPAR"), QStringLiteral("COUNT(*) QUANT")});
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A1");
        l << Cobre();
        if (selector == 1) l << QStringLiteral("WHERE B1.NCM_MVA IS NOT NULL");
        if (selector == 2) l << QStringLiteral("WHERE B1.NCM_MVA IS NULL");
        // Repeats the non-counted expressions of the SELECT, the year included. A column added to
        // one list has to be added to the other, or the database refuses the statement.
        l << QStringLiteral("GROUP BY A1.NCM, EXTRACT( YEAR FROM A1.DATAEMI ), A1.CFOP, A1.CST, A1.COD_MVA, B1.NCM_MVA, "
                            "A1.NAO_ANTECIPAR");
    });
}

// The year of a group is taken here from DATABASE_ANTEC, whereas the two queries above take it
// from DATAEMI, so an item can fall in different years between them.
ui::DataSource* Tdmarquivos::NovoAbreDetCsAgruNcm(const QString& ordem, TNovoAssocNcmMva grupo) {
    Operacao op = OperacaoM(S("erro rotina Tdmarquivos::NovoAbreDetCsAgruNcm:"));
    op.salva = {QStringLiteral("NovoAbreDetCsAgruNcm.txt"), consulta::Pasta::TextosSql, true};
    // Declared outside the lambda because p.Vinculo() is evaluated before Consulta runs the lambda
    // that adds the values.
    consulta::Parametros p;
    return Consulta(op, [&](QStringList& l) {
        Selecao(l, {QStringLiteral("A.NCM"), QStringLiteral("EXTRACT( YEAR FROM A.DATABASE_ANTEC ) ANO"), QStringLiteral("A.CFOP"),
                    QStringLiteral("A.CST"), QStringLiteral("A.COD_MVA"), QStringLiteral("A.PASSOU"),
                    QStringLiteral("D.DESCRICAO DESCRICAO_PASSOU")});
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CODIGO = B.REMETENTE");
        // This join stays optional: an item with no PASSOU is listed with a null description.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT106_PASSOU_MVA + QStringLiteral(" D ON D.CODIGO = A.PASSOU");
        // A null END_UF never passes this comparison, so an item without a note, a registered
        // sender or a state is left out despite the outer joins. Just the column is upper-cased;
        // the state code is compared as SiglaEstadoSedeAud returns it.
        l << QStringLiteral("WHERE UPPER( C.END_UF ) <> ") + Rotinasgerais::TrataStringFirebird(SiglaEstadoSedeAud());
        l << QStringLiteral("AND B.CODIGOESTAB = ") + InteiroSql(grupo.CodEstab);
        // The group's own keys: an empty key is the group of the items
        // without it.
        const auto chave = [&](const QString& coluna, const char* nome, const QString& valor, bool numero) {
            // In SQL a comparison with null is never true, so an empty key needs IS NULL: an empty
            // CFOP gives AND A.CFOP IS NULL and binds nothing, while 2102 gives an equality with a
            // bound text.
            if (valor.isEmpty())
                l << QStringLiteral("AND ") + coluna + QStringLiteral(" IS NULL");
            else
                l << QStringLiteral("AND ") + coluna + QStringLiteral(" = ") +
                         (numero ? p.Inteiro(QLatin1String(nome), valor) : p.Texto(QLatin1String(nome), valor));
        };
        chave(QStringLiteral("A.NCM"), "NCM", grupo.NCM, false);
        chave(QStringLiteral("EXTRACT( YEAR FROM A.DATABASE_ANTEC )"), "ANO", grupo.ANO, true);
        chave(QStringLiteral("A.CFOP"), "CFOP", grupo.CFOP, false);
        chave(QStringLiteral("A.CST"), "CST", grupo.CST, false);
        chave(QStringLiteral("A.COD_MVA"), "COD_MVA", grupo.COD_MVA, true);
        // PASSOU arrives as a number, with 0 meaning none: 0 turns into an empty key and so IS
        // NULL, 3 is bound as the integer 3.
        chave(QStringLiteral("A.PASSOU"), "PASSOU", grupo.PASSOU ? QString::number(grupo.PASSOU) : QString(), true);
    }, p.Vinculo(), ordem, QStringLiteral("ORDER BY A.NCM, 2, A.CFOP, A.CST, A.CODIGO"));
}

// Query operations of the application module over the fiscal actions: the
// action register, the intimations of an action with their demanded and
// collected documents, the standard intimations, the year list of an
// establishment's exercises, the notices with their items and defence, the
// fiscal-information texts and the infraction table.
//
// Every operation is a row of the table below (its name, its failure style
// and its default order) and runs in the module's query frame. Codes enter
// the SQL only as checked whole numbers, taken before any line is written.

#include "db/query/Tdmarquivosapl.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"
#include "ui/Dialogs.h"

using consulta::CodigoSql;
using consulta::ErroConsulta;
using consulta::Selecao;
using namespace Geralbrevanton;
using namespace aplformas;

namespace {

const QString kItensAiNf = QStringLiteral("AA0365_AI_NF_ITENS");
const QString kDefesaPrelim = QStringLiteral("AA0420_DEFESA_PRELIM");
const QString kDefesaItem = QStringLiteral("AA0422_DEFESA_ITEM");
const QString kDefesaConclui = QStringLiteral("AA0424_DEFESA_CONCLUI");
const QString kInfFisTitulos = QStringLiteral("AA0426_INFFIS_TITULOS");
const QString kInfFisIntrod = QStringLiteral("AA0427_INFFIS_INTROD");
const QString kInfFisFecham = QStringLiteral("AA0428_INFFIS_FECHAM");
const QString kInfracoes = QStringLiteral("AA031_INFRACOES_SEFAZ");

const Membro kMembros[] = {
    {"AcaoFiscalTemItens", Estilo::A, ""},
    {"AaAfCadastro", Estilo::B, "ORDER BY A.CODIGO"},
    {"AaAfIntimaCad", Estilo::B, "ORDER BY A.CODIGO"},
    {"AaAfIntimaCadItens", Estilo::B, "ORDER BY A.CODIGO"},
    {"AaAfIntimaTodosItens", Estilo::B, "ORDER BY A.CODIGO"},
    {"AbreItensIntimaAfFiltro", Estilo::B, "ORDER BY A.CODIGO"},
    {"AbreItensArrecIntimaAf", Estilo::B, "ORDER BY A.COD_ITEM_INTIMA"},
    {"AaAfIntimaPadrao", Estilo::B, "ORDER BY CODIGO"},
    {"AaAfIntimaPadraoItens", Estilo::B, "ORDER BY A.CODIGO"},
    {"PreenchePeriodoAnos", Estilo::BC, ""},
    {"AudAcoesFiscaisNfAi", Estilo::C, ""},
    {"AbreItensAutoNotificacao", Estilo::C, "ORDER BY A.CODIGO"},
    {"AbreContestaDetItemAiNf", Estilo::C, "ORDER BY A.ORDEM"},
    {"CsInformacaoFiscal", Estilo::C, "ORDER BY TIPO,CODIGO"},
    {"CsPreliminaresContestaAiNf", Estilo::C, "ORDER BY B.TIPO,A.CODIGO"},
    {"CsConclusoesContestaAiNf", Estilo::C, "ORDER BY A.CODIGO"},
    {"CadInfFiscalTitulos", Estilo::C, "ORDER BY CODIGO"},
    {"CadInfFiscalIntrod", Estilo::C, "ORDER BY CODIGO"},
    {"CadInfFiscalFecham", Estilo::C, "ORDER BY CODIGO"},
    {"CsAcoesFiscaisQteAiNf", Estilo::CJunto, ""},
    {"CadInfracoesSefaz", Estilo::CJunto, "ORDER BY CODGRUPO,CODSUBGRUPO,CODITEM"},
    {"ObtemInfracaoSefaz", Estilo::CJunto, ""},
};

const Membro& Linha(const char* nome) { return aplformas::Linha(kMembros, nome); }

consulta::Operacao Op(const char* nome) { return OperacaoDoEstilo(Linha(nome).estilo, nome); }

QString OrdemPadrao(const char* nome) { return QLatin1String(Linha(nome).ordemPadrao); }

// ------------------------------------------------- demanded documents

// The select list of the demanded documents.
void SelecaoItens(QStringList& l) {
    Selecao(l, {
                   QStringLiteral("A.COD_DOCTO"),
                   QStringLiteral("C.DESCRICAO DESCRICAO_DOCTO"),
                   QStringLiteral("A.COMPLEMENTO"),
                   QStringLiteral("B.COD_ACAOFISCAL"),
                   QStringLiteral("B.PERIODO"),
                   QStringLiteral("B.PRAZO_QUANT"),
                   QStringLiteral("B.PRAZO_UNIDADE"),
                   QStringLiteral("B.COD_PREPOSTO1"),
                   QStringLiteral("B.COD_PREPOSTO2"),
                   QStringLiteral("B.COD_PREPOSTO3"),
                   QStringLiteral("A.CODIGO"),
                   QStringLiteral("A.COD_INTIMA"),
                   QStringLiteral("A.CONTROLE"),
               });
}

// The demanded documents with their intimation and catalogue item, and the
// action of the intimation when comAcao.
void FonteItens(QStringList& l, bool comAcao) {
    SelecaoItens(l);
    l << Tabela(AA0362_INT_CAD_ITENS, "A");
    Junta(l, AA0361_INTIMA_CAD, "B", "B.CODIGO = A.COD_INTIMA");
    Junta(l, AA_INTIMA_DOC03_ITEM, "C", "C.CODIGO = A.COD_DOCTO");
    if (comAcao) Junta(l, AA0360_ACOESFISCAIS, "D", "D.CODIGO = B.COD_ACAOFISCAL");
}

// ---------------------------------------------------------------- notices

// The columns of a notice that precede and follow those of its taxpayer.
void SelecaoDefesa(QStringList& itens, const char* chave) {
    itens << QStringLiteral("A.CODIGO") << QStringLiteral("A.") + QLatin1String(chave) << QStringLiteral("A.ORDEM")
          << QStringLiteral("A.TEXTO_CONTESTA") << QStringLiteral("A.VALOR_CONTESTA") << QStringLiteral("A.TEXTO_INFORMA")
          << QStringLiteral("A.VALOR_ACEITO") << QStringLiteral("A.NOVOVALOR_DEBITO") << QStringLiteral("A.CONTROLE");
}

// One branch of the fiscal information: the rows of a preliminary or
// conclusion table of one notice under its kind number.
void RamoDefesaAiNf(QStringList& l, const QString& tabela, const char* tipo, const QString& codAiNf) {
    l << QStringLiteral("SELECT CODIGO, COD_AI_NF, ") + QLatin1String(tipo) +
             QStringLiteral(" TIPO, NULL COD_ITEM, NULL CODIGO_NA_SEFAZ, ORDEM, TEXTO_CONTESTA, VALOR_CONTESTA, "
                            "TEXTO_INFORMA, VALOR_ACEITO, NOVOVALOR_DEBITO, CONTROLE")
      << QStringLiteral("FROM ") + tabela << QStringLiteral("WHERE COD_AI_NF = ") + codAiNf;
}

// The preliminaries or the conclusions of one notice.
void DefesaAiNf(QStringList& l, const QString& tabela, const QString& codAiNf) {
    QStringList itens;
    SelecaoDefesa(itens, "COD_AI_NF");
    itens << QStringLiteral("B.CODIGO") << QStringLiteral("B.COD_ACAOFISCAL") << QStringLiteral("B.GR_ACAOFISCAL")
          << QStringLiteral("B.DATA_LAVRATURA") << QStringLiteral("B.TIPO") << QStringLiteral("B.NUMERO")
          << QStringLiteral("B.CONTROLE");
    Selecao(l, itens);
    l << Tabela(tabela, "A");
    Junta(l, AA0364_ACOESFIS_AI_NF, "B", "B.CODIGO = A.COD_AI_NF");
    l << QStringLiteral("WHERE ( ( A.COD_AI_NF = ") + codAiNf + QStringLiteral(" ) )");
}

// The greatest value of coluna among the rows of an order table of the
// order number and batch of the link alias vinc: one look-up by the order
// number's index.
QString DaOrdem(const char* coluna, const QString& tabela, const char* vinc) {
    const QString v = QLatin1String(vinc);
    return QStringLiteral("( SELECT MAX( ") + QLatin1String(coluna) + QStringLiteral(" ) FROM ") + tabela +
           QStringLiteral(" WHERE NUMERO = ") + v + QStringLiteral(".OS AND CODIGOIMP = ") + v +
           QStringLiteral(".CODIGOIMP )");
}

// One row per notice (its own columns) with the register key of its
// action's taxpayer (CONTRIB, the first register row of that CNPJ) and the
// columns of the latest service order of that row's registration: greatest
// order date (the second order table's, else the first one's; none last),
// then number, then batch; of that order and batch, the second table's date
// and the first one's inspected period.
//
// The taxpayer and its latest order are worked out once per action, each
// step a look-up by an index: the register rows of the CNPJ, the links of
// the registration, the order rows of each link's number and batch. The
// notices meet their action's row in an inner join (an outer join to a
// derived table would work it out again for every notice), the actions that
// are gone standing there as rows of NULLs: no notice looks its action up
// one by one, each look-up reading the action's whole row, wide texts and
// all. The notices of one action (onde, its code) take that action's row
// alone.
//
// Most of the list's time beyond the notices and their action's row goes to
// the date of each link of each taxpayer, one look-up per link. A single pass
// over the links instead (the orders grouped by number and batch and hashed
// against the links, the latest link picked by a grouped key or by
// ROW_NUMBER over each registration's links) reads every link and costs more
// in this engine than these look-ups: its window and grouping steps over the
// joined links take longer than the look-ups they replace. Nor is a link's
// date cheaper through an outer join to the second order table than through
// its look-up (the same work per link), nor the actions the notices name
// through a grouping rather than DISTINCT (under 1 % less).
// The action's row, wide texts and all, is joined after the list's order,
// so a grid that fetches its rows a step at a time reads the texts of the
// rows it fetches and no others.
void AvisosComUltimaOrdem(QStringList& l, const QString& onde) {
    const QString contrib = AA000_CADCONTRIB, acoes = AA0360_ACOESFISCAIS, avisos = AA0364_ACOESFIS_AI_NF;
    const QString os1 = OS_ORDEM_DE_SERVICO_1, os2 = OS_ORDEM_DE_SERVICO_2;
    l << QStringLiteral("FROM (")
      << QStringLiteral("  SELECT N1.CODIGO, N1.COD_ACAOFISCAL, N1.GR_ACAOFISCAL, N1.DATA_LAVRATURA, N1.TIPO, N1.NUMERO,")
      << QStringLiteral("    N1.TOT_PRINCIPAL, N1.CONTROLE, P.CONTRIB, P.OS, P.OS_DATA, P.OS_INI, P.OS_FIM")
      << QStringLiteral("  FROM ") + avisos + QStringLiteral(" N1")
      << QStringLiteral("  INNER JOIN (")
      << QStringLiteral("   SELECT ACAO, MAX( CONTRIB ) CONTRIB, MAX( OS ) OS, MAX( OS_DATA ) OS_DATA,")
      << QStringLiteral("     MAX( OS_INI ) OS_INI, MAX( OS_FIM ) OS_FIM")
      << QStringLiteral("   FROM (")
      // Per action: the order of the chosen link, read by its row key.
      << QStringLiteral("    SELECT Q.ACAO, Q.CONTRIB, L.OS, ") + DaOrdem("DATA", os2, "L") + QStringLiteral(" OS_DATA,")
      << QStringLiteral("      ") + DaOrdem("PERIODO_INI", os1, "L") + QStringLiteral(" OS_INI,")
      << QStringLiteral("      ") + DaOrdem("PERIODO_FIM", os1, "L") + QStringLiteral(" OS_FIM")
      << QStringLiteral("    FROM (")
      // Per action: its taxpayer's first register row and the row key of
      // the latest link of that row's registration (links without a number
      // or a batch take no part). The + 0 keep the engine off two indexes
      // that would serve these bounds by walking all of their keys: the
      // key order to the first code of that CNPJ, and every link by number.
      << QStringLiteral("      SELECT A.CODIGO ACAO, C.CODIGO CONTRIB,")
      << QStringLiteral("        ( SELECT FIRST 1 L1.RDB$DB_KEY FROM ") + OS_CONTRIB_OS + QStringLiteral(" L1")
      << QStringLiteral("          WHERE L1.INSCRICAO = C.INSCRICAO AND L1.OS + 0 >= 0 AND L1.CODIGOIMP + 0 >= 0")
      << QStringLiteral("          ORDER BY COALESCE( ") + DaOrdem("DATA", os2, "L1") + QStringLiteral(",")
      << QStringLiteral("            ") + DaOrdem("DATA", os1, "L1") + QStringLiteral(" ) DESC NULLS LAST,")
      << QStringLiteral("            L1.OS DESC, L1.CODIGOIMP DESC ) LIGACAO")
      << QStringLiteral("      FROM ") + acoes + QStringLiteral(" A")
      << QStringLiteral("      LEFT OUTER JOIN ") + contrib +
             QStringLiteral(" C ON ( C.CODIGO = ( SELECT MIN( CODIGO + 0 ) FROM ") + contrib +
             QStringLiteral(" WHERE CNPJ = A.CODCONTRIB ) )");
    if (!onde.isEmpty()) l << QStringLiteral("      WHERE A.CODIGO = ") + onde;
    l << QStringLiteral("    ) Q")
      << QStringLiteral("    LEFT OUTER JOIN ") + OS_CONTRIB_OS + QStringLiteral(" L ON ( L.RDB$DB_KEY = Q.LIGACAO )")
      // A row of NULLs for every action code the notices name, so that the
      // notices of an action that is gone still meet a row.
      << QStringLiteral("    UNION ALL")
      << QStringLiteral("    SELECT DISTINCT COD_ACAOFISCAL, NULL, NULL, NULL, NULL, NULL FROM ") + avisos +
             (onde.isEmpty() ? QString() : QStringLiteral(" WHERE COD_ACAOFISCAL = ") + onde)
      << QStringLiteral("   ) U")
      << QStringLiteral("   GROUP BY ACAO")
      << QStringLiteral("  ) P ON ( P.ACAO = N1.COD_ACAOFISCAL )");
    if (!onde.isEmpty()) l << QStringLiteral("  WHERE N1.COD_ACAOFISCAL = ") + onde;
    l
      // The list's own order, given here on the notices' narrow rows: the
      // key lookups below keep it, and a sort of the whole rows (wide texts
      // of the action) would cost more than all the rest.
      << QStringLiteral("  ORDER BY 1")
      << QStringLiteral(") A");
    Junta(l, acoes, "B", "B.CODIGO = A.COD_ACAOFISCAL");
    Junta(l, contrib, "C", "C.CODIGO = A.CONTRIB");
}

// The service-order links of a taxpayer (alias of its register row) joined
// by order number alone, once per combination of matching rows.
void OrdensSemLote(QStringList& l, const char* contrib) {
    Junta(l, OS_CONTRIB_OS, "D", QStringLiteral("D.INSCRICAO = ") + QLatin1String(contrib) + QStringLiteral(".INSCRICAO"));
    Junta(l, OS_ORDEM_DE_SERVICO_1, "E", "E.NUMERO = D.OS");
    Junta(l, OS_ORDEM_DE_SERVICO_2, "F", "F.NUMERO = D.OS");
}

// A register list over one table.
ui::DataSource* ListaRegistro(Tdmarquivosapl& m, const char* nome, const QString& tabela, const QString& ordem) {
    return m.Consulta(Op(nome), [&](QStringList& l) { Todos(l, tabela); }, ordem, OrdemPadrao(nome));
}

}  // namespace

// ========================================================== fiscal actions

bool Tdmarquivosapl::AcaoFiscalTemItens(const QString& codAcao) {
    return Existe(Op("AcaoFiscalTemItens"), [&](QStringList& l) {
        const QString c = CodigoSql(codAcao, QStringLiteral("código da ação fiscal"));
        l << QStringLiteral("SELECT CODIGO FROM ") + AA0364_ACOESFIS_AI_NF;
        l << QStringLiteral("WHERE COD_ACAOFISCAL = ") + c;
    });
}

ui::DataSource* Tdmarquivosapl::AaAfCadastro(const QString& ordem, int associacao) {
    return Consulta(
        Op("AaAfCadastro"),
        [&](QStringList& l) {
            Selecao(l, {
                           QStringLiteral("A.CODIGO"),
                           QStringLiteral("A.CODCONTRIB"),
                           QStringLiteral("B.NOME"),
                           QStringLiteral("B1.OS"),
                           QStringLiteral("C1.NUMERO OS_NUMERO"),
                           QStringLiteral("C1.DATA OS_EMISSAO"),
                           QStringLiteral("C2.DATA OS_VIGENCIA"),
                           QStringLiteral("C1.PERIODO_INI OS_INICIO"),
                           QStringLiteral("C1.PERIODO_FIM OS_TERMINO"),
                           QStringLiteral("A.DESCRICAO"),
                           QStringLiteral("A.OBSERVACOES"),
                           QStringLiteral("B.CNPJ"),
                           QStringLiteral("B.INSCRICAO"),
                           QStringLiteral("B.END_BAIRRO"),
                           QStringLiteral("B.END_MUNICIPIO"),
                           QStringLiteral("B.END_UF"),
                           QStringLiteral("A.SITUACAO_DTE"),
                           QStringLiteral("A.CONTROLE"),
                       });
            l << Tabela(AA0360_ACOESFISCAIS, "A");
            l << aplformas::Junta(AA000_CADCONTRIB, "B");
            l << (associacao == 0 ? QStringLiteral("    ON( B.CNPJ = A.CODCONTRIB )")
                                  : QStringLiteral("    ON( B.INSCRICAO = A.CODCONTRIB )"));
            Junta(l, OS_CONTRIB_OS, "B1", "B1.INSCRICAO = B.INSCRICAO");
            Junta(l, OS_ORDEM_DE_SERVICO_1, "C1", "C1.NUMERO = B1.OS AND C1.CODIGOIMP = B1.CODIGOIMP");
            Junta(l, OS_ORDEM_DE_SERVICO_2, "C2", "C2.NUMERO = B1.OS AND C2.CODIGOIMP = B1.CODIGOIMP");
        },
        ordem, OrdemPadrao("AaAfCadastro"));
}

ui::DataSource* Tdmarquivosapl::AaAfIntimaCad(const QString& codAcao, const QString& ordem) {
    return Consulta(
        Op("AaAfIntimaCad"),
        [&](QStringList& l) {
            const QString c = CodigoSql(codAcao, QStringLiteral("código da ação fiscal"));
            Selecao(l, {
                           QStringLiteral("A.CODIGO"),
                           QStringLiteral("A.COD_ACAOFISCAL"),
                           QStringLiteral("A.PERIODO"),
                           QStringLiteral("A.PRAZO_QUANT"),
                           QStringLiteral("A.PRAZO_UNIDADE"),
                           QStringLiteral("A.DESCRICAO"),
                           QStringLiteral("A.COD_PREPOSTO1"),
                           QStringLiteral("B.NOME"),
                           QStringLiteral("B.CADASTRO"),
                           QStringLiteral("B.CARGO"),
                           QStringLiteral("A.COD_PREPOSTO2"),
                           QStringLiteral("A.COD_PREPOSTO3"),
                           QStringLiteral("A.DATA_CAD"),
                           QStringLiteral("A.HORA_CAD"),
                           QStringLiteral("A.CONTROLE"),
                       });
            l << Tabela(AA0361_INTIMA_CAD, "A");
            Junta(l, VIST_SERVIDOR, "B", "B.CADASTRO = A.COD_PREPOSTO1");
            l << QStringLiteral("WHERE A.COD_ACAOFISCAL = ") + c;
        },
        ordem, OrdemPadrao("AaAfIntimaCad"));
}

ui::DataSource* Tdmarquivosapl::AaAfIntimaCadItens(const QString& codIntima, const QString& ordem) {
    return Consulta(
        Op("AaAfIntimaCadItens"),
        [&](QStringList& l) {
            const QString c = CodigoSql(codIntima, QStringLiteral("código da intimação"));
            FonteItens(l, false);
            l << QStringLiteral("WHERE A.COD_INTIMA = ") + c;
        },
        ordem, OrdemPadrao("AaAfIntimaCadItens"));
}

ui::DataSource* Tdmarquivosapl::AaAfIntimaTodosItens(const QString& codAcao, const QString& ordem) {
    return Consulta(
        Op("AaAfIntimaTodosItens"),
        [&](QStringList& l) {
            const QString c = CodigoSql(codAcao, QStringLiteral("código da ação fiscal"));
            FonteItens(l, true);
            l << QStringLiteral("WHERE B.COD_ACAOFISCAL = ") + c;
        },
        ordem, OrdemPadrao("AaAfIntimaTodosItens"));
}

ui::DataSource* Tdmarquivosapl::AbreItensIntimaAfFiltro(const QStringList& codigos, const QString& ordem) {
    return Consulta(
        Op("AbreItensIntimaAfFiltro"),
        [&](QStringList& l) {
            if (codigos.isEmpty()) throw ErroConsulta(QStringLiteral("nenhum item selecionado"));
            // Validated whole and grouped as the database takes IN lists.
            const QString condicao = consulta::CondicaoIn(QStringLiteral("A.CODIGO"), codigos);
            FonteItens(l, true);
            l << QStringLiteral("WHERE ") + condicao;
        },
        ordem, OrdemPadrao("AbreItensIntimaAfFiltro"));
}

ui::DataSource* Tdmarquivosapl::AbreItensArrecIntimaAf(const QString& codAcao, const QString& ordem) {
    return Consulta(
        Op("AbreItensArrecIntimaAf"),
        [&](QStringList& l) {
            const QString c = CodigoSql(codAcao, QStringLiteral("código da ação fiscal"));
            Selecao(l, {
                           QStringLiteral("F.DESCRICAO DOC_GRUPO"),
                           QStringLiteral("E.DESCRICAO DOC_SUBGRUPO"),
                           QStringLiteral("D.DESCRICAO DOC_ITEM"),
                           QStringLiteral("B.COMPLEMENTO"),
                           QStringLiteral("A.OBS"),
                           QStringLiteral("C.COD_PREPOSTO1"),
                           QStringLiteral("G.NOME"),
                           QStringLiteral("G.CADASTRO"),
                           QStringLiteral("G.CARGO"),
                           QStringLiteral("C.COD_PREPOSTO2"),
                           QStringLiteral("C.COD_PREPOSTO3"),
                           QStringLiteral("C.DESCRICAO DESCR_INTIMACAO"),
                           QStringLiteral("H.CODCONTRIB"),
                           QStringLiteral("B.COD_DOCTO"),
                           QStringLiteral("B.COD_INTIMA"),
                           QStringLiteral("A.COD_ITEM_INTIMA"),
                           QStringLiteral("A.CODIGO"),
                       });
            l << Tabela(AA0363_INT_ITENS_ARREC, "A");
            Junta(l, AA0362_INT_CAD_ITENS, "B", "B.CODIGO = A.COD_ITEM_INTIMA");
            Junta(l, AA0361_INTIMA_CAD, "C", "C.CODIGO = B.COD_INTIMA");
            Junta(l, AA_INTIMA_DOC03_ITEM, "D", "D.CODIGO = B.COD_DOCTO");
            Junta(l, AA_INTIMA_DOC02_SUBGR, "E", "E.CODIGO = D.CODIGO_SUBGRUPO");
            Junta(l, AA_INTIMA_DOC01_GRUPO, "F", "F.CODIGO = E.CODIGO_GRUPO");
            Junta(l, VIST_SERVIDOR, "G", "G.CADASTRO = C.COD_PREPOSTO1");
            Junta(l, AA0360_ACOESFISCAIS, "H", "H.CODIGO = C.COD_ACAOFISCAL");
            l << QStringLiteral("WHERE ( ( C.COD_ACAOFISCAL = ") + c + QStringLiteral(" ) )");
        },
        ordem, OrdemPadrao("AbreItensArrecIntimaAf"));
}

ui::DataSource* Tdmarquivosapl::AaAfIntimaPadrao(const QString& ordem) {
    return ListaRegistro(*this, "AaAfIntimaPadrao", AA0370_INTIMA_CADP, ordem);
}

ui::DataSource* Tdmarquivosapl::AaAfIntimaPadraoItens(const QString& codIntima, const QString& ordem) {
    return Consulta(
        Op("AaAfIntimaPadraoItens"),
        [&](QStringList& l) {
            const QString c = CodigoSql(codIntima, QStringLiteral("código da intimação padrão"));
            Selecao(l, {
                           QStringLiteral("E.DESCRICAO GRUPO"),
                           QStringLiteral("D.DESCRICAO SUBGRUPO"),
                           QStringLiteral("C.DESCRICAO ITEM"),
                           QStringLiteral("A.COMPLEMENTO"),
                           QStringLiteral("A.CODIGO"),
                           QStringLiteral("A.COD_INTIMA"),
                           QStringLiteral("A.COD_DOCTO"),
                           QStringLiteral("B.DESCRICAO CAD_INTIMA"),
                       });
            l << Tabela(AA0371_INT_CADP_ITENS, "A");
            Junta(l, AA0370_INTIMA_CADP, "B", "B.CODIGO = A.COD_INTIMA");
            Junta(l, AA_INTIMA_DOC03_ITEM, "C", "C.CODIGO = A.COD_DOCTO");
            Junta(l, AA_INTIMA_DOC02_SUBGR, "D", "D.CODIGO = C.CODIGO_SUBGRUPO");
            Junta(l, AA_INTIMA_DOC01_GRUPO, "E", "E.CODIGO = D.CODIGO_GRUPO");
            l << QStringLiteral("WHERE A.COD_INTIMA = ") + c;
        },
        ordem, OrdemPadrao("AaAfIntimaPadraoItens"));
}

// ============================================== exercise years of a CNPJ

void Tdmarquivosapl::SqlExercicios(QStringList& l, const QString& onde, bool ordenado) {
    l << QStringLiteral("SELECT A.*") << Tabela(AUD_03_PERIODO, "A");
    Junta(l, AUD_02_ESTAB, "B", "B.CODIGO = A.CODESTAB");
    l << onde;
    if (ordenado) l << QStringLiteral("ORDER BY A.DATA_INICIO");
}

void Tdmarquivosapl::LeAnosExercicios(fb::Query& q, QStringList& lista) {
    lista.clear();
    lista << QStringLiteral("SELECIONE O ANO");
    for (; !q.Eof(); q.Next())
        lista << QString::number(consulta::AnoDaDataAvisa(q.FieldByName(QStringLiteral("DATA_INICIO")).AsString()));
}

void Tdmarquivosapl::PreenchePeriodoAnos(const QString& cnpj, QStringList& lista) {
    Leitura(
        Op("PreenchePeriodoAnos"),
        [&](QStringList& l) {
            const QString c = CodigoSql(cnpj, QStringLiteral("CNPJ do estabelecimento"));
            SqlExercicios(l, QStringLiteral("WHERE B.CNPJ = ") + c, true);
        },
        [&](fb::Query& q) { LeAnosExercicios(q, lista); });
}

// ================================================================ notices

ui::DataSource* Tdmarquivosapl::AudAcoesFiscaisNfAi(const QString& codAcao, const QString& ordem) {
    return Consulta(
        Op("AudAcoesFiscaisNfAi"),
        [&](QStringList& l) {
            const QString c =
                codAcao.trimmed().isEmpty() ? QString() : CodigoSql(codAcao, QStringLiteral("código da ação fiscal"));
            Selecao(l, {
                           QStringLiteral("A.CODIGO"),
                           QStringLiteral("A.DATA_LAVRATURA"),
                           QStringLiteral("CASE A.TIPO WHEN 1 THEN 'Notificacao' WHEN 2 THEN 'Auto' WHEN 3 THEN "
                                          "'Termo Encerram.' ELSE 'tipo não previsto' END TIPO_LAVRATURA"),
                           QStringLiteral("A.TIPO"),
                           QStringLiteral("A.NUMERO"),
                           QStringLiteral("A.TOT_PRINCIPAL"),
                           QStringLiteral("C.NOME"),
                           QStringLiteral("C.CNPJ"),
                           QStringLiteral("A.OS OS_NUMERO"),
                           QStringLiteral("A.OS_DATA"),
                           QStringLiteral("A.OS_INI"),
                           QStringLiteral("A.OS_FIM"),
                           QStringLiteral("B.DESCRICAO"),
                           QStringLiteral("B.OBSERVACOES"),
                           QStringLiteral("B.CODCONTRIB"),
                           QStringLiteral("C.INSCRICAO"),
                           QStringLiteral("C.END_BAIRRO"),
                           QStringLiteral("C.END_MUNICIPIO"),
                           QStringLiteral("C.END_UF"),
                           QStringLiteral("A.COD_ACAOFISCAL"),
                           QStringLiteral("A.GR_ACAOFISCAL"),
                           QStringLiteral("A.CONTROLE"),
                       });
            AvisosComUltimaOrdem(l, c);
        },
        ordem, OrdemPadrao("AudAcoesFiscaisNfAi"));
}

ui::DataSource* Tdmarquivosapl::AbreItensAutoNotificacao(const QString& codAiNf, const QString& ordem) {
    return Consulta(
        Op("AbreItensAutoNotificacao"),
        [&](QStringList& l) {
            const QString c = CodigoSql(codAiNf, QStringLiteral("código do auto/notificação"));
            Selecao(l, {
                           QStringLiteral("A.CODIGO"),
                           QStringLiteral("A.COD_AI_NF"),
                           QStringLiteral("A.ORDEM"),
                           QStringLiteral("A.CODIGO_NA_SEFAZ"),
                           QStringLiteral("A.TEXTO"),
                           QStringLiteral("A.VALOR_DEBITO"),
                           QStringLiteral("A.NOVOVALOR_DEBITO"),
                           QStringLiteral("A.CONTROLE"),
                           QStringLiteral("B.COD_ACAOFISCAL"),
                           QStringLiteral("B.GR_ACAOFISCAL"),
                           QStringLiteral("B.DATA_LAVRATURA"),
                           QStringLiteral("B.TIPO"),
                           QStringLiteral("B.NUMERO"),
                           QStringLiteral("B.CONTROLE"),
                           QStringLiteral("C.CODCONTRIB"),
                           QStringLiteral("C.DESCRICAO"),
                           QStringLiteral("C.OBSERVACOES"),
                           QStringLiteral("C.CONTROLE"),
                       });
            l << Tabela(kItensAiNf, "A");
            Junta(l, AA0364_ACOESFIS_AI_NF, "B", "B.CODIGO = A.COD_AI_NF");
            Junta(l, AA0360_ACOESFISCAIS, "C", "C.CODIGO = B.COD_ACAOFISCAL");
            l << QStringLiteral("WHERE ( ( A.COD_AI_NF = ") + c + QStringLiteral(" ) )");
        },
        ordem, OrdemPadrao("AbreItensAutoNotificacao"));
}

ui::DataSource* Tdmarquivosapl::AbreContestaDetItemAiNf(const QString& codItem, const QString& ordem) {
    return Consulta(
        Op("AbreContestaDetItemAiNf"),
        [&](QStringList& l) {
            const QString c = CodigoSql(codItem, QStringLiteral("código do item"));
            QStringList itens;
            SelecaoDefesa(itens, "COD_ITEM");
            itens << QStringLiteral("B.CODIGO") << QStringLiteral("B.COD_AI_NF") << QStringLiteral("B.ORDEM")
                  << QStringLiteral("B.CODIGO_NA_SEFAZ") << QStringLiteral("B.TEXTO") << QStringLiteral("B.VALOR_DEBITO")
                  << QStringLiteral("B.NOVOVALOR_DEBITO") << QStringLiteral("B.CONTROLE");
            Selecao(l, itens);
            l << Tabela(kDefesaItem, "A");
            Junta(l, kItensAiNf, "B", "B.CODIGO = A.COD_ITEM");
            l << QStringLiteral("WHERE ( ( B.CODIGO = ") + c + QStringLiteral(" ) )");
        },
        ordem, OrdemPadrao("AbreContestaDetItemAiNf"));
}

ui::DataSource* Tdmarquivosapl::CsPreliminaresContestaAiNf(const QString& codAiNf, const QString& ordem) {
    return Consulta(
        Op("CsPreliminaresContestaAiNf"),
        [&](QStringList& l) { DefesaAiNf(l, kDefesaPrelim, CodigoSql(codAiNf, QStringLiteral("código do auto/notificação"))); },
        ordem, OrdemPadrao("CsPreliminaresContestaAiNf"));
}

ui::DataSource* Tdmarquivosapl::CsConclusoesContestaAiNf(const QString& codAiNf, const QString& ordem) {
    return Consulta(
        Op("CsConclusoesContestaAiNf"),
        [&](QStringList& l) { DefesaAiNf(l, kDefesaConclui, CodigoSql(codAiNf, QStringLiteral("código do auto/notificação"))); },
        ordem, OrdemPadrao("CsConclusoesContestaAiNf"));
}

ui::DataSource* Tdmarquivosapl::CsInformacaoFiscal(const QString& codAiNf, const QString& ordem) {
    return Consulta(
        Op("CsInformacaoFiscal"),
        [&](QStringList& l) {
            const QString c = CodigoSql(codAiNf, QStringLiteral("código do auto/notificação"));
            Selecao(l, consulta::Colunas("", "CODIGO COD_AI_NF TIPO COD_ITEM CODIGO_NA_SEFAZ ORDEM TEXTO_CONTESTA "
                                             "VALOR_CONTESTA TEXTO_INFORMA VALOR_ACEITO NOVOVALOR_DEBITO CONTROLE"));
            l << QStringLiteral("FROM (");
            RamoDefesaAiNf(l, kDefesaPrelim, "1", c);
            l << QStringLiteral("UNION ALL")
              << QStringLiteral("SELECT A.CODIGO, B.COD_AI_NF, 2 TIPO, A.COD_ITEM, B.CODIGO_NA_SEFAZ, A.ORDEM, "
                                "A.TEXTO_CONTESTA, A.VALOR_CONTESTA, A.TEXTO_INFORMA, A.VALOR_ACEITO, "
                                "A.NOVOVALOR_DEBITO, A.CONTROLE")
              << QStringLiteral("FROM ") + kDefesaItem + QStringLiteral(" A");
            Junta(l, kItensAiNf, "B", "B.CODIGO = A.COD_ITEM");
            l << QStringLiteral("WHERE B.COD_AI_NF = ") + c << QStringLiteral("UNION ALL");
            RamoDefesaAiNf(l, kDefesaConclui, "3", c);
            l << QStringLiteral(")");
        },
        ordem, OrdemPadrao("CsInformacaoFiscal"));
}

ui::DataSource* Tdmarquivosapl::CadInfFiscalTitulos(const QString& ordem) {
    return ListaRegistro(*this, "CadInfFiscalTitulos", kInfFisTitulos, ordem);
}

ui::DataSource* Tdmarquivosapl::CadInfFiscalIntrod(const QString& ordem) {
    return ListaRegistro(*this, "CadInfFiscalIntrod", kInfFisIntrod, ordem);
}

ui::DataSource* Tdmarquivosapl::CadInfFiscalFecham(const QString& ordem) {
    return ListaRegistro(*this, "CadInfFiscalFecham", kInfFisFecham, ordem);
}

ui::DataSource* Tdmarquivosapl::CsAcoesFiscaisQteAiNf(bool todas, const QString& ordem) {
    return Consulta(
        Op("CsAcoesFiscaisQteAiNf"),
        [&](QStringList& l) {
            Selecao(l, {
                           QStringLiteral("A.COD_ACAOFISCAL"),
                           QStringLiteral("A.QTE_AI_NF_TE"),
                           QStringLiteral("A.CODCONTRIB"),
                           QStringLiteral("B.NOME"),
                           QStringLiteral("B.CNPJ"),
                           QStringLiteral("D.OS OS_NUMERO"),
                           QStringLiteral("F.DATA OS_DATA"),
                           QStringLiteral("E.PERIODO_INI OS_INI"),
                           QStringLiteral("E.PERIODO_FIM OS_FIM"),
                           QStringLiteral("A.DESCRICAO"),
                           QStringLiteral("A.OBSERVACOES"),
                       });
            l << QStringLiteral("FROM (")
              << QStringLiteral("    SELECT COD_ACAOFISCAL, MAX( CODCONTRIB ) CODCONTRIB, MAX( DESCRICAO ) DESCRICAO,")
              << QStringLiteral("    MAX( OBSERVACOES ) OBSERVACOES, SUM( QTE ) QTE_AI_NF_TE")
              << QStringLiteral("    FROM (")
              << QStringLiteral("        SELECT CODIGO COD_ACAOFISCAL, CODCONTRIB, DESCRICAO, OBSERVACOES, NULL QTE")
              << QStringLiteral("        FROM ") + AA0360_ACOESFISCAIS
              << QStringLiteral("        UNION ALL")
              << QStringLiteral("        SELECT COD_ACAOFISCAL, NULL CODCONTRIB, NULL DESCRICAO, NULL OBSERVACOES, "
                                "COUNT (*) QTE")
              << QStringLiteral("        FROM ") + AA0364_ACOESFIS_AI_NF
              << QStringLiteral("        GROUP BY COD_ACAOFISCAL")
              << QStringLiteral("    )")
              << QStringLiteral("    GROUP BY COD_ACAOFISCAL")
              << QStringLiteral("    ORDER BY COD_ACAOFISCAL")
              << QStringLiteral(") A");
            Junta(l, AA000_CADCONTRIB, "B", "B.CNPJ = A.CODCONTRIB");
            OrdensSemLote(l, "B");
            if (!todas) l << QStringLiteral("WHERE QTE_AI_NF_TE IS NULL");
        },
        ordem, OrdemPadrao("CsAcoesFiscaisQteAiNf"));
}

ui::DataSource* Tdmarquivosapl::CadInfracoesSefaz(const QString& ordem) {
    return ListaRegistro(*this, "CadInfracoesSefaz", kInfracoes, ordem);
}

TCadInfracaoSefaz Tdmarquivosapl::ObtemInfracaoSefaz(const QString& codigo) {
    TCadInfracaoSefaz infracao;
    if (codigo.isEmpty()) return infracao;
    // Group, subgroup and item: three whole numbers, or no lookup at all
    // (the first row of the table would pass for the code).
    Rotinasgerais::SeparaTexto(lista3, codigo, QLatin1Char('.'));
    int numeros[3] = {0, 0, 0};
    bool valido = lista3.size() == 3;
    for (int i = 0; valido && i < 3; ++i) numeros[i] = lista3.at(i).trimmed().toInt(&valido);
    if (!valido) {
        QString texto = QStringLiteral("codigo mal formado: ");
        for (const QString& peca : std::as_const(lista3)) texto += QLatin1Char('\n') + peca;
        ui::ShowMessage(texto);
        return infracao;
    }
    consulta::Operacao op = Op("ObtemInfracaoSefaz");
    op.salva = {QStringLiteral("ObtemInfracaoSefaz.txt"), consulta::Pasta::Tmp, false};
    Leitura(
        op,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT ") << QStringLiteral("*") << Tabela(kInfracoes)
              << QStringLiteral("WHERE CODGRUPO = ") + Rotinasgerais::Str(numeros[0])
              << QStringLiteral("AND CODSUBGRUPO = ") + Rotinasgerais::Str(numeros[1])
              << QStringLiteral("AND CODITEM = ") + Rotinasgerais::Str(numeros[2]);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) infracao.CarregaDados(q);
        });
    return infracao;
}

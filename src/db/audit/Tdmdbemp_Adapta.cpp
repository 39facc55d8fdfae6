// Bringing an older audit database forward: a fixed list of steps, each
// guarded by a test of the catalogue, so that a database that is up to date
// is left alone.
//
// Every step is one unit or a chain of units, each found again by its own
// test, so a step cut short is taken up where it stopped at the next opening:
// a column that must end NOT NULL is added nullable (with its move, in one
// unit), filled, then declared NOT NULL; the key column of AUD000_DAE gets
// its generator, its keys, NOT NULL and the primary key; CODVIGENCIA of the
// MVA groups is filled with 1 wherever it is empty. A column is dropped only
// after its table was copied into ANT_<table>. The mechanics are those of the
// application database's adaptation (db/schema/Adaptacao).

#include "db/audit/Tdmdbemp.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "db/schema/Adaptacao.h"
#include "fb/Catalog.h"
#include "fb/Query.h"

#include <optional>
#include <vector>

namespace {

enum class Acao {
    Acrescenta,      // add the column (and place it) when it is missing
    LiberaNulo,      // let a NOT NULL column accept NULL when it is NOT NULL
    Remove,          // drop the column when it is present
};

enum class Extra { Nenhum, ChaveGenerator, PreencheUm };

// Position: a number, SemPosicao (stays at the end) or Contador (the
// running position of the ICMS group of the entry items).
constexpr int SemPosicao = 0;
constexpr int Contador = -1;

struct Passo {
    Acao acao;
    const char* tabela;
    const char* coluna;
    const char* tipo;
    int posicao;
    Extra extra = Extra::Nenhum;
};

const std::vector<Passo>& Passos() {
    using A = Acao;
    static const std::vector<Passo> passos{
        {A::Acrescenta, "AUD_ENT001_ITENS", "DATABASE_ANTEC", "DATE", 10},
        {A::Acrescenta, "AUD_ENT001_ITENS", "PASSOU", "INTEGER", 73},
        {A::Acrescenta, "AUD_04_EMIT_DESTIN", "IE_ST_QZ", "VARCHAR(60)", 3},
        {A::Acrescenta, "AUD_04_EMIT_DESTIN", "END_PAIS", "VARCHAR(60)", SemPosicao},
        {A::Acrescenta, "AUD_04_EMIT_DESTIN", "ID_ESTRANGEIRO", "VARCHAR(20)", SemPosicao},
        {A::Acrescenta, "AUD_ENT105_AGRU_NCM2", "PASSOU", "INTEGER", 10},
        {A::Acrescenta, "AUD_100MVA_VIGENCIA", "NORDEM", "INTEGER", 2},
        {A::Acrescenta, "AUD_ENT000_NOTAS", "CODIGO_REG_ORIG", "INTEGER", 38},
        {A::Acrescenta, "AUD_103MVA_ITENS", "NCM_ANEXO1", "VARCHAR(1000)", 5},
        {A::Acrescenta, "AUD_ENT001_ITENS", "DATAENT_CONFIRM", "DATE", 9},
        {A::Acrescenta, "AUD_14_CAD_CFOP", "CONTROLE", "INTEGER", 5},
        {A::Acrescenta, "AUD_11_CADPROD", "TX_CONV_UNID", "DOUBLE PRECISION", 11},
        {A::Acrescenta, "AUD_11_CADPROD", "CONTROLE", "INTEGER", 12},
        {A::Acrescenta, "AUD_SAI000_NOTAS", "CAIXA", "VARCHAR(1)", 42},
        {A::Acrescenta, "AUD_ENT000_NOTAS", "CAIXA", "VARCHAR(1)", 42},
        {A::Acrescenta, "AUD046_IT_ANTECIPAR", "X_NCM_ANTECIPAR", "VARCHAR(20) NOT NULL", 4},
        {A::Acrescenta, "AUD046_IT_ANTECIPAR", "X_ITEM_ANEXO1", "VARCHAR(20)", 5},
        {A::Acrescenta, "AUD046_IT_ANTECIPAR", "X_EXCETO", "CHAR(1)", 6},
        {A::Acrescenta, "AUD046_IT_ANTECIPAR", "X_INICIO_VIGENCIA", "DATE NOT NULL", 7},
        {A::Acrescenta, "AUD046_IT_ANTECIPAR", "X_FIM_VIGENCIA", "DATE", 8},
        {A::Acrescenta, "AUD046_IT_ANTECIPAR", "X_CONTROLE", "INTEGER", 9},
        {A::Acrescenta, "AUD_101MVA_GR", "ITEM_ANEXO1", "VARCHAR(100)", 4},
        {A::Acrescenta, "AUD_102MVA_SUBGR", "ITEM_ANEXO1", "VARCHAR(100)", 4},
        {A::Acrescenta, "AUD_103MVA_ITENS", "ITEM_ANEXO1", "VARCHAR(100)", 4},
        {A::Acrescenta, "AUD_103MVA_SUBITENS", "ITEM_ANEXO1", "VARCHAR(100)", 4},
        {A::Acrescenta, "AUD_111PROD_SUBGR", "ITEM_ANEXO1", "VARCHAR(100)", 4},
        {A::Acrescenta, "AUD_112PROD_SUBSUBGR", "ITEM_ANEXO1", "VARCHAR(100)", 4},
        {A::Acrescenta, "AUD_11_CADPROD", "ESTOQUE", "CHAR(1)", 9},
        {A::Acrescenta, "AUD_112PROD_SUBSUBGR", "ESTOQUE", "CHAR(1)", SemPosicao},
        {A::Acrescenta, "AUD_ENT001_ITENS", "ALIQCRED_PRESUM", "CAMPOALIQUOTA", 49},
        {A::Acrescenta, "AUD_ENT001_ITENS", "VLRCRED_PRESUM", "CAMPOVALOR", 50},
        {A::Acrescenta, "AUD060_AI_NF", "INSCRICAO", "BIGINT NOT NULL", 2},
        {A::Acrescenta, "AUD064_DN_EXP", "INSCRICAO", "BIGINT NOT NULL", 2},
        {A::LiberaNulo, "AUD_ENT008_PARCEL_FP", "CODIGOFORMA", "", SemPosicao},
        {A::Acrescenta, "NCM_2_SECAO", "SIGLA", "VARCHAR(10)", SemPosicao},
        {A::Acrescenta, "AUD051_ECF_CUPONS", "TDM_CODCUPOM", "INTEGER NOT NULL", 3},
        {A::Acrescenta, "AUD_SAI000_NOTAS", "NATOP", "VARCHAR(100)", 14},
        {A::Acrescenta, "AUD_ENT000_NOTAS", "NATOP", "VARCHAR(100)", 18},
        {A::Acrescenta, "AUD_ENT000_NOTAS", "IMPXML_CODIGONFE", "BIGINT", 40},
        {A::Acrescenta, "AUD_ENT000_NOTAS", "IMPXML_CODIMPORTA", "INTEGER", 40},
        {A::Acrescenta, "AUD_SAI000_NOTAS", "IMPXML_CODIGONFE", "BIGINT", 40},
        {A::Acrescenta, "AUD_SAI000_NOTAS", "IMPXML_CODIMPORTA", "INTEGER", 40},
        {A::Acrescenta, "AUD_ENT000_NOTAS", "TPNF", "CHAR(1)", 4},
        {A::Acrescenta, "AUD_SAI000_NOTAS", "TPNF", "CHAR(1)", 4},
        {A::Acrescenta, "AUD_ENT001_ITENS", "ANT_PRED_VLRDEV", "CAMPOALIQUOTA", 40},
        {A::Acrescenta, "AUD_ENT001_ITENS", "ALIQCRED_ADMITIDA", "CAMPOALIQUOTA", 46},
        {A::Acrescenta, "AUD_ENT001_ITENS", "VLRCRED_ADMITIDO", "CAMPOVALOR", 47},
        {A::Acrescenta, "AUD_SAI000_NOTAS", "TOTISENTAS", "CAMPOVALOR", 15},
        {A::Acrescenta, "AUD_SAI000_NOTAS", "TOTOUTRAS", "CAMPOVALOR", 16},
        {A::Acrescenta, "AUD_ENT004_PARCEL", "NUMERO_DOC", "VARCHAR(30)", 4},
        {A::Acrescenta, "AUD_SAI001_ITENS", "ISENTAS", "CAMPOVALOR", 22},
        {A::Acrescenta, "AUD_SAI001_ITENS", "OUTRAS", "CAMPOVALOR", 23},
        {A::Acrescenta, "AUD_SAI001_ITENS", "COD_PROD_TRIB", "BIGINT NOT NULL", 3},
        {A::Acrescenta, "AUD_ENT001_ITENS", "ISENTAS", "CAMPOVALOR", 3},
        {A::Acrescenta, "AUD_ENT001_ITENS", "OUTRAS", "CAMPOVALOR", SemPosicao},
        {A::Acrescenta, "AUD_ENT001_ITENS", "CFOP_ORIGEM", "VARCHAR(4)", 13},
        {A::Acrescenta, "AUD_ENT001_ITENS", "ST_PAGO_NA_FONTE", "CHAR(1)", 62},
        {A::Acrescenta, "AUD_ENT001_ITENS", "SITUACAO_ST_FONTE", "CHAR(2)", 63},
        {A::Acrescenta, "AUD_ENT001_ITENS", "VRET_ADMITIDA", "CAMPOVALOR", 87},
        {A::Acrescenta, "AUD000_DAE", "CODIGO", "INTEGER NOT NULL", 1, Extra::ChaveGenerator},
        {A::Acrescenta, "AUD000_DAE", "TOTAL", "DECIMAL(12,2)", 14},
        {A::Acrescenta, "AUD000_DAE", "ACATADO", "INTEGER", 16},
        {A::Acrescenta, "AUD_ENT000_NOTAS", "DATAENT_PREVISTA", "DATE", 10},
        {A::Acrescenta, "AUD_ENT000_NOTAS", "DATAENT_CONFIRM", "DATE", 11},
        {A::Acrescenta, "AUD_ENT001_ITENS", "DEFINIDO_ANTEC", "CHAR(1)", 62},
        {A::Acrescenta, "AUD_ENT000_NOTAS", "CODIGONFE", "BIGINT", 3},
        {A::Acrescenta, "AUD_ENT002_ITENS_2", "CODIGOITEM", "BIGINT NOT NULL", 2},
        {A::Acrescenta, "AA_014_DEPEND", "SOLUCAO", "VARCHAR(1000) NOT NULL", 4},
        {A::Acrescenta, "AUD_ENT001_ITENS", "CREDICMS_PERC", "CAMPOALIQUOTA", 27},
        {A::Acrescenta, "AUD_ENT001_ITENS", "CREDICMS_VLR", "CAMPOVALOR", 28},
        {A::Acrescenta, "AUD_ENT001_ITENS", "CREDICMS_BC", "CAMPOVALOR", 29},
        {A::Acrescenta, "AUD_ENT001_ITENS", "CREDICMS_TIPO", "CAMPOVALOR", 28},
        // Read and written by the entry-note editor and the procedures like
        // its neighbours; a new database has it right after CREDICMS_TIPO.
        {A::Acrescenta, "AUD_ENT001_ITENS", "CREDICMS_CST", "CAMPOVALOR", 29},
        {A::Acrescenta, "AUD_ENT001_ITENS", "COD_PROD_TRIB", "BIGINT", 3},
        {A::Acrescenta, "AUD_ENT001_ITENS", "EMIT_CNPJ_CPF", "BIGINT NOT NULL", 5},
        {A::Acrescenta, "AUD_ENT001_ITENS", "EMIT_UF", "VARCHAR(2)", 6},
        {A::Acrescenta, "AUD_ENT001_ITENS", "EMIT_MUNIC", "VARCHAR(100)", 7},
        {A::Acrescenta, "AUD_ENT001_ITENS", "DATAEMI", "DATE", 8},
        {A::Acrescenta, "AUD_ENT001_ITENS", "IDDET", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "MODBC", "VARCHAR(6)", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "ORIG", "VARCHAR(6)", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "PICMS", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "VBC", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "VICMS", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "MODBCST", "VARCHAR(6)", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "PICMSST", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "PMVAST", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "PREDBCST", "CAMPOVALOR", Contador},
        // An amount, as in a new database and as the entry-note editor writes it.
        {A::Acrescenta, "AUD_ENT001_ITENS", "VBCST", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "VICMSST", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "PREDBC", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "MOTDESICMS", "VARCHAR(6)", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "VBCSTRET", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "VICMSSTRET", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "PBCOP", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "UFST", "VARCHAR(2)", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "VBCSTDEST", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "VICMSSTDEST", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "CSOSN", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "PCREDSN", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT001_ITENS", "VCREDICMSSN", "CAMPOVALOR", Contador},
        {A::Acrescenta, "AUD_ENT000_NOTAS", "CODDISTA", "INTEGER", 3},
        {A::Acrescenta, "ZUF100_SERVIDORES", "CODIGOIMP", "INTEGER", 2},
        {A::Acrescenta, "AUD_13_TEF", "CODIMPORTA", "INTEGER NOT NULL", 2},
        {A::Acrescenta, "AUD_13_CADIMPTEF", "ARQUIVO", "VARCHAR(1000)", SemPosicao},
        {A::Acrescenta, "AUD_101MVA_GR", "CODVIGENCIA", "INTEGER", 2, Extra::PreencheUm},
        {A::Acrescenta, "AUD_12_VINC_PROD", "COD_MVA", "DOUBLE PRECISION", SemPosicao},
        {A::Acrescenta, "AUD_ENT001_ITENS", "NAO_ANTECIPAR", "CHAR(1)", SemPosicao},
        {A::Acrescenta, "AUD_ENT001_ITENS", "DESCRICAO_FORN", "VARCHAR(100)", SemPosicao},
        {A::Acrescenta, "AUD_ENT001_ITENS", "UNID_FORN", "VARCHAR(100)", SemPosicao},
        {A::Acrescenta, "OS_CADIMPORTA", "ARQ_VERSAO1", "VARCHAR(30)", SemPosicao},
        {A::Acrescenta, "OS_CADIMPORTA", "ARQ_VERSAO2", "VARCHAR(30)", SemPosicao},
        {A::Acrescenta, "OS_CADIMPORTA", "ARQ_DATAHORA", "VARCHAR(30)", SemPosicao},
        {A::Acrescenta, "OS_CADIMPORTA", "ARQ_QTE", "INTEGER", SemPosicao},
        {A::Remove, "VIST_INTIMA_CAD", "COD_CONTRIB", "", SemPosicao},
        {A::Acrescenta, "VIST_INTIMA_CAD", "CODIGO_PROC", "INTEGER", SemPosicao},
        {A::Acrescenta, "VIST_INTIMA_CAD", "DATA_INTIMA", "DATE", SemPosicao},
        {A::Acrescenta, "VIST_INTIMA_CAD", "PRAZO", "VARCHAR(200)", SemPosicao},
        {A::Acrescenta, "VIST_INTIMA_CAD", "CIENCIA_DATA", "DATE", SemPosicao},
        {A::Acrescenta, "VIST_INTIMA_CAD", "CIENCIA_HORA", "TIME", SemPosicao},
    };
    return passos;
}

// Indexes the links between imported NF-e and audit notes rely on: the
// lists of notes not yet transferred join every imported note to its audit
// note by CODIGONFE, and the transfer looks entry notes up by access key.
// The queries over the imported items find each item's supplier link by the
// supplier's CNPJ.
struct Indice {
    const char* nome;
    const char* tabela;
    const char* coluna;
};

const std::vector<Indice>& Indices() {
    static const std::vector<Indice> indices{
        {"IX_AUD_ENT000_NOTAS_NFE", "AUD_ENT000_NOTAS", "CODIGONFE"},
        {"IX_AUD_SAI000_NOTAS_NFE", "AUD_SAI000_NOTAS", "IMPXML_CODIGONFE"},
        {"IX_AUD_ENT000_NOTAS_CHAVE", "AUD_ENT000_NOTAS", "CHAVE_NFE"},
        {"IX_AUD_12_VINC_PROD_CNPJ", "AUD_12_VINC_PROD", "CNPJ"},
        // The entry transfer asks the register for every party it meets
        // first by its CNPJ (or its key).
        {"IX_AUD_04_EMIT_DESTIN_CNPJ", "AUD_04_EMIT_DESTIN", "CNPJ"},
        // The list of ECF coupons not yet transferred joins every store item
        // to the register's coupons by the store key.
        {"IX_AUD051_ECF_CUPONS_TDM", "AUD051_ECF_CUPONS", "TDM_CODCUPOM"},
        // Each entry item finds its product's taxation row in force by the
        // product (the finder's check of the items' taxation keys, the
        // note transfer).
        {"IX_AUD_11_CADPRODTRIB_PROD", "AUD_11_CADPRODTRIB", "CODPRODSERV"},
        // Each entry item of the retained-tax list finds its supplier's
        // situation in force on the entry date among that supplier's rows.
        {"IX_AUD_05_EMIT_DEST_TIPO_EMIT", "AUD_05_EMIT_DEST_TIPO", "COD_EMIT_DEST"},
        // The cash window counts the items of the notes of the period it
        // shows, each note's by its key, and no other item.
        {"IX_AUD_ENT001_ITENS_NOTA", "AUD_ENT001_ITENS", "CODIGONOTA"},
        // The cash book reads the notes of the day, month or year it shows
        // (and sums those before it) by their dates: model 1's entries by
        // the confirmed entry, model 2's by the emission its arrival follows,
        // the exits by their emission.
        {"IX_AUD_ENT000_NOTAS_DATAENT", "AUD_ENT000_NOTAS", "DATAENT_CONFIRM"},
        {"IX_AUD_ENT000_NOTAS_EMISSAO", "AUD_ENT000_NOTAS", "DATAEMISSAO"},
        {"IX_AUD_SAI000_NOTAS_EMISSAO", "AUD_SAI000_NOTAS", "DATAEMISSAO"},
        // The cash totals of model 2 move the arrivals of a route whose
        // hours or key change: the notes of that route, by its key.
        {"IX_AUD_ENT000_NOTAS_DISTA", "AUD_ENT000_NOTAS", "CODDISTA"},
        // Model 3 dates its installment payments by their payment; its
        // totals move the payments, receipts and installment forms of a note
        // or payment whose date changes, by that row's key.
        {"IX_AUD_ENT005_PARCEL_PG_DATA", "AUD_ENT005_PARCEL_PG", "DATAPAGTO"},
        {"IX_AUD_ENT003_PGTOS_NOTA", "AUD_ENT003_PGTOS", "CODIGONOTA"},
        {"IX_AUD_SAI003_RCTOS_NOTA", "AUD_SAI003_RCTOS", "CODIGONOTA"},
        {"IX_AUD_ENT008_PARCEL_FP_PGTO", "AUD_ENT008_PARCEL_FP", "CODIGOPGTO"},
    };
    return indices;
}

// The value that fills a NOT NULL column added to a table that has rows:
// zero for numbers, the empty text for texts, and for a start-of-validity
// date a day before any audited period (the row was valid all along).
QString ValorInicial(const QString& tipo) {
    if (tipo.startsWith(QLatin1String("VARCHAR")) || tipo.startsWith(QLatin1String("CHAR"))) return QStringLiteral("''");
    if (tipo.startsWith(QLatin1String("DATE"))) return QStringLiteral("DATE '1900-01-01'");
    return QStringLiteral("0");
}

}  // namespace

void Tdmdbemp::AdaptaBancoDeDados() {
    adaptacao::Alvo a{db, tr, *ibsql, *qr};
    int contador = 62;
    for (const Passo& p : Passos()) {
        const QString tabela = QString::fromLatin1(p.tabela);
        const QString coluna = QString::fromLatin1(p.coluna);
        if (p.acao == Acao::LiberaNulo) {
            if (Rotinasfirebird::CampoNotNull(*qr, tabela, coluna)) {
                // The engine keeps its catalogue to itself: the flag is
                // cleared through the column's definition.
                ListaCmd2.clear();
                ListaCmd2 << QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ALTER ") + coluna +
                                 QStringLiteral(" DROP NOT NULL");
                adaptacao::ExecutaUnidade(a, ListaCmd2);
            }
            continue;
        }
        if (p.acao == Acao::Remove) {
            // The column's contents are kept in ANT_<table> before it goes.
            adaptacao::DescartaColuna(a, tabela, coluna);
            continue;
        }
        const QString tipo = QString::fromLatin1(p.tipo);
        adaptacao::Coluna c;
        c.tabela = tabela;
        c.coluna = coluna;
        c.notNull = tipo.endsWith(QLatin1String(" NOT NULL"));
        c.tipo = c.notNull ? tipo.left(tipo.size() - 9) : tipo;
        c.posicao = p.posicao == Contador ? contador : p.posicao;
        if (p.extra == Extra::ChaveGenerator) {
            // Existing rows receive keys from the table's own generator.
            c.preenche = adaptacao::Preenche::Chave;
            c.chavePrimaria = true;
        } else if (p.extra == Extra::PreencheUm) {
            c.preenche = adaptacao::Preenche::Valor;
            c.valor = QStringLiteral("1");
        } else if (c.notNull) {
            c.preenche = adaptacao::Preenche::Valor;
            c.valor = ValorInicial(c.tipo);
        }
        if (adaptacao::CompletaColuna(a, c) && p.posicao == Contador) ++contador;
    }
    // The copies of the service-order, register and inspection tables hold
    // registrations of up to 14 digits.
    for (const QString& recusa : adaptacao::AlargaInscricoes(a)) naoExecutada(QStringLiteral("Adapta Banco De Dados: ") + recusa);
    // What identifies an imported file (the service orders imported here)
    // becomes a unique key where the rows stored allow it; repeated rows are
    // named and kept.
    for (const QString& recusa : adaptacao::CriaChavesDasImportacoes(a))
        naoExecutada(QStringLiteral("Adapta Banco De Dados: ") + recusa);
    // An index is made when the table has none over the same column.
    for (const Indice& i : Indices()) {
        const QString tabela = QString::fromLatin1(i.tabela);
        const QStringList campos{QString::fromLatin1(i.coluna)};
        bool existe = fb::catalog::IndexExists(db, QString::fromLatin1(i.nome));
        for (const fb::IndexInfo& x : fb::catalog::Indices(db, tabela))
            if (x.fields == campos) existe = true;
        if (!existe)
            adaptacao::ExecutaUnidade(a, {QStringLiteral("CREATE INDEX ") + QString::fromLatin1(i.nome) +
                                          QStringLiteral(" ON ") + tabela + QStringLiteral(" (") + campos.first() +
                                          QLatin1Char(')')});
    }
    ConfirmaTransacao();
}

// The opening ICMS credit balance has one store, the configuration row that
// the balance queries and AUD_APU_ICMS read. A database worked before kept
// what the auditor typed in the company settings in PARAMETROS (group 4,
// decimal comma): that value takes the row's place when the row is missing,
// empty or 0, and the parameter goes, in one unit, so the move happens once.
// A row that holds another amount is the one the figures used and stays. A
// parameter that is no amount is left where it is and the step is reported.
void Tdmdbemp::MoveSaldoCredorInicialIcms() {
    const QString antigo = Geralbrevanton::ParamSaldoCredorInicialIcmsAntigo;
    const QString linha = QStringLiteral("SALDO CREDOR INICIAL ICMS");
    fb::Query q(db, &tr);
    q.setUniDirectional(true);
    auto le = [&q](const QString& sql, const QString& nome) -> std::optional<QString> {
        q.Close();
        q.SQL().clear();
        q.SQL() << sql;
        q.ParamByName(QStringLiteral("NOME")).setAsString(nome);
        q.Open();
        std::optional<QString> r;
        if (!q.Eof()) r = q.FieldByName(QStringLiteral("VALOR")).AsString();
        q.Close();
        return r;
    };
    const std::optional<QString> parametro =
        le(QStringLiteral("SELECT VALOR FROM PARAMETROS WHERE GRUPO = 4 AND NOME = :NOME"), antigo);
    if (!parametro) return;
    fb::Decimal valor;
    try {
        valor = Rotinasgerais::LeValorGravado(QStringLiteral("PARAMETROS ") + antigo, *parametro, 2, QLatin1Char(','));
    } catch (const std::exception& e) {
        naoExecutada(QStringLiteral("Move o saldo credor inicial de ICMS para ") + Geralbrevanton::AA003_CONFIG +
                     QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return;
    }
    const std::optional<QString> atual =
        le(QStringLiteral("SELECT VALOR FROM ") + Geralbrevanton::AA003_CONFIG + QStringLiteral(" WHERE NOME = :NOME"), linha);
    bool ocupada = false;
    if (atual) {
        try {
            ocupada = Rotinasgerais::LeValorGravado(linha, *atual, 2).value != 0;
        } catch (const std::exception&) {
            ocupada = true;  // a text of its own: the balance queries name it
        }
    }
    tr.EnsureStarted();
    tr.CommitRetaining();
    try {
        auto executa = [&q](const QString& sql, const QString& nome, const QString& texto) {
            q.Close();
            q.SQL().clear();
            q.SQL() << sql;
            q.ParamByName(QStringLiteral("NOME")).setAsString(nome);
            if (!texto.isNull()) q.ParamByName(QStringLiteral("VALOR")).setAsString(texto);
            q.ExecSQL();
            q.Close();
        };
        const QString texto = Rotinasgerais::TextoValorGravado(valor);
        if (!atual)
            executa(QStringLiteral("INSERT INTO ") + Geralbrevanton::AA003_CONFIG +
                        QStringLiteral(" ( NOME, VALOR, CONTROLE ) VALUES ( :NOME, :VALOR, 1 )"),
                    linha, texto);
        else if (!ocupada)
            executa(QStringLiteral("UPDATE ") + Geralbrevanton::AA003_CONFIG + QStringLiteral(" SET VALOR = :VALOR WHERE NOME = :NOME"),
                    linha, texto);
        executa(QStringLiteral("DELETE FROM PARAMETROS WHERE GRUPO = 4 AND NOME = :NOME"), antigo, QString());
        tr.CommitRetaining();
    } catch (...) {
        q.Close();
        if (tr.InTransaction()) tr.RollbackRetaining();
        throw;
    }
}

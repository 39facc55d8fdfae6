/*
 * Opens the application database, creates it when its file is missing, and brings its domains,
 * tables and indexes up to what the program expects. AbreBancoDeDados is the entry point: an
 * existing file goes through VerificaTabelas, which adds only what is absent, while a missing one
 * is built by constroiBancoNovo and CriaTabelas. Both paths share the list TabEsperadas, the
 * definitions found by DefinicaoTabela, and the inherited connection db and transaction tr. The
 * order is domains, then tables, then indexes, since each step relies on the one before.
 */
#include "db/application/TIbTabFiscalApl.h"

#include "common/Rotinasgerais.h"
#include "db/application/AplTabelasRegistro.h"
#include "db/application/AplTabelasImportacao.h"
#include "common/RotinasConsulta.h"
#include "db/schema/CriacaoExclusiva.h"
#include "fb/Catalog.h"
#include "common/Geralbrevanton_4.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// The tables of the application database in creation order.
const char* const kTabelas[] = {
    "AA_010CAD_MUNIC", "AA_011DISTA_UF", "AA_012DISTA_MUNIC", "AA_013ITINERARIOS", "AA_021DIV_ANEXOS",
    "AA_030ANEXOS_GR", "AA_031ANEXOS_SUBGR", "AA_032ANEXOS_ITENS", "AA_033ANEXOS_TIPOS", "AA000_CADCONTRIB",
    "AA001_CADORGAOS", "AA002_CADUSUARIOS", "AA003_01USUARIOS_ASS", "AA003_01USUAR_ASSCAB",
    "AA003_02USUAR_ASSDET", "AA004_01USUAR_ASSPAD", "AA004_CONVERTE_CFOP", "AA005_CONFIG_GRID",
    "AA006_CFG_GRID_DT", "AA007_RECEITAS_QZ", "AA008_INFRACAO_GRUPOS", "AA009_INFRACAO_SUBGRUPOS",
    "AA010_INFRACAO_ITENS", "AA010_SN_VIGENCIAS", "AA011_SN_VIGTABELAS", "AA012_SN_FAIXAS",
    "AA013_SN_ALIQUOTAS", "AA014_CAD_CFOP", "AA019_CAD_UFSAPL", "AA020_TITULO_PARECERES", "AA021_TITULOSREL",
    "AA031_INFRACOES_SEFAZ", "AA0100_DOC_EXIG_GR", "AA0101_DOC_EXIG_IT", "AA0110_CAD_SOCIOS",
    "AA0120NCM_SECOES", "AA0121NCM_CAPITULOS", "AA0122NCM_POSICOES", "AA0123NCM_SUBPOSICOES",
    "AA0123NCM_SUBPOSIC_5", "AA0123NCM_SUBPOSIC_6", "AA0124NCM_ITENS", "AA0125NCM_SUBITENS",
    "AA0129NCM_CADNCM", "AA0140MVA_VIGENCIA", "AA0141MVA_GR", "AA0142MVA_SUBGR", "AA0143MVA_ITENS",
    "AA0144MVA_SUBITENS", "AA0145MVA_IT_NCM", "AA0146MVA_IT_CEST", "AA0147MVA_IT_PROTOC",
    "AA0148MVA_ACORDOS", "AA0149MVA_ACORDOS_SIG", "AA0150MVA_SUBIT_REUSO", "AA0151MVA_SUBIT_REU_2",
    "AA0360_ACOESFISCAIS", "AA0361_INTIMA_CAD", "AA0362_INT_CAD_ITENS", "AA0363_INT_ITENS_ARREC",
    "AA0364_ACOESFIS_AI_NF", "AA0365_AI_NF_ITENS", "AA0370_INTIMA_CADP", "AA0371_INT_CADP_ITENS",
    "AA0380_NCMS_ANTECIPA", "AA0390_EMPRESAS", "AA0391_ESTABS", "AA0392_PERIODOS", "AA0396_ESTAB_REQ_ENT",
    "AA0397_ESTAB_REQ_SAI", "AA0400_GRUPOSAUDIT", "AA0401_GRAUD_EMPRE", "AA0402_GRAUD_ESTAB",
    "AA0403_GRAUD_EXERC", "AA0410_ECD_LAYBLOCOS", "AA0411_ECD_LAYTABS", "AA0412_ECD_LAYCPOS",
    "AA0420_DEFESA_PRELIM", "AA0422_DEFESA_ITEM", "AA0424_DEFESA_CONCLUI", "AA0426_INFFIS_TITULOS",
    "AA0427_INFFIS_INTROD", "AA0428_INFFIS_FECHAM", "AA0430_DARF_CODIGOS", "AA0431_DARF_GRUPOS",
    "AA0432_DARF_SUBGRUPOS", "AA0433_DARF_CATEGORIAS", "AA101_OSAPL", "AA102_OSAPLCONTRIB",
    "AA103_OSAPLROTEIROS", "AA104_OSAPLAUDITORES", "AA_INTIMA_DOC01_GRUPO", "AA_INTIMA_DOC02_SUBGR",
    "AA_INTIMA_DOC03_ITEM", "AA_INTIMA_CAD10_CAD", "AA_INTIMA_CAD11_ITENS", "AA_INTIMA_CAD12_ARREC",
    "AA_INTIMA_CAD13_DEVOL", "AA_INTIMA_CAD14_PCAD", "AA_INTIMA_CAD15_PITENS", "AA_INTIMA_CAD30_TEXTOS",
    "AB_01_BD_ORIGENS", "AB_11_EMIT_DESTIN", "AB_12_CADPROD", "AB_ENT1_NOTAS", "AB_ENT2_ITENS",
    "AB_ENT6_AGRU_NCM", "AB_SAI1_NOTAS", "AB_SAI2_ITENS", "AUD_01_EMPRESA", "AUD_02_ESTAB", "AUD_03_PERIODO",
    "AUD_04_EMIT_DESTIN", "AUD_05_EMP_ATIVID", "AUD_100MVA_VIGENCIA", "AUD_101MVA_GR", "AUD_102MVA_SUBGR",
    "AUD_103MVA_ITENS", "AUD_103MVA_SUBITENS", "AUD_1031MVA_IT_NCM", "AUD_106MVA_CONJUNTO", "AUD_110PROD_GR",
    "AUD_111PROD_SUBGR", "AUD_112PROD_SUBSUBGR", "AUD_11_CADPROD", "AUD_12_VINC_PROD", "AUD_13_TEF",
    "AUD_150_VENDAS_MES", "AUD_151_COMPRAS_MES", "AUD_ECF150_CAD", "AUD_ECF151_LEITZ", "AUD_ECF152_PGTO",
    "AUD_ECF153_ICMS", "AUD_ENT000_NOTAS", "AUD_ENT001_ITENS", "AUD_SAI000_NOTAS", "AUD_SAI001_ITENS",
    "AX001_ITEMS_MOV", "ZUF_AIDF", "ZUF_AIDF_DOC", "ZUF_AIDF_DOC_HIST", "ZUF_AIDF_HIST",
    "ZUF_ARREC_CONTRIB_PGM", "ZUF_ARR_P_INSP_SUBSEG", "ZUF00_CADIMPORTA", "ZUF01_ID_ARQ_ZUF", "ZUF_CONTADOR",
    "ZUF_CONTADOR_EMP", "ZUF_CONTRIB_GR_REC", "ZUF_CONTRIB_INSCRITO", "ZUF_CONTRIB_REC", "ZUF_DAE",
    "ZUF_DAE_HISTORICO", "ZUF_ECF_ATEST_INTERV", "ZUF_ECF_CLASSE_EQUIP", "ZUF_ECF_CONTRIB_EQUIP",
    "ZUF_ECF_EQUIP", "ZUF_ECF_MARCA_EQUIP", "ZUF_ECF_MODELO_EQUIP", "ZUF_ECF_VER_TIPO_EQUIP",
    "ZUF_EDITALCONTRIB", "ZUF_ICMS_ANTECIP", "ZUF_ICMS_NORMAL", "ZUF_RESPONSAVEL", "ZUF_RESP_OUTRASEMP",
    "ZUF000_AUTOSINFRACAO", "ZUF100_SERVIDORES", "I00_AUTO_CADCTRL", "I01_AUTO_PARCETO", "I02_AUTO_FASE",
    "I03_AUTO_FLUXO", "I04_AUTO_HIST", "I05_AUTO_DEB", "I06_AUTO_OCORRENCIA", "I07_AUTO_PARCETO_OCORR",
    "I08_AUTO_SUSP_EXEG", "I09_AUTO_NATUR_PGTO", "I10_AUTO_ORIG_PGTO", "I11_AUTO_PGTO", "I12_PARCETO",
    "I13_AUTO_PARCETO_PGTO", "I14_AUTO_PARCETO_PARC", "I15_AUTO_SITUACAO", "I16_AUTO_AUDITOR",
    "I17_RECURSO_AI_DISTRIB", "ZUF_XX999_NAOIMP", "OS_ACAOFISCAL_SUBTIPO", "OS_ATIVIDADE_ECONOMICA",
    "OS_AUDITOR_1", "OS_AUDITOR_2", "OS_BAIRROS", "OS_CADIMPORTA", "OS_CONDICAO_CONTRIB",
    "OS_CONTRIB_INSCRITO_1", "OS_CONTRIB_INSCRITO_2", "OS_CONTRIB_OS", "OS_CONTRIB_OS_ROT_SUGERIDO",
    "OS_FERIADOS", "OS_GRUPO_CALCULO", "OS_INFRACAO_01_GRUPO", "OS_INFRACAO_02_SUBGRUPO",
    "OS_INFRACAO_03_ITEM", "OS_INTIMA_CAD", "OS_INTIMA_ITENS", "OS_JUSTIFICA_ROTEIRO",
    "OS_LOCALIZACAO_GRUPOS", "OS_LOCALIZACAO_ITENS", "OS_MUNICIPIOS", "OS_ORDEM_DE_SERVICO_1",
    "OS_ORDEM_DE_SERVICO_2", "OS_ROTEIRO_CARGOS", "OS_ROTEIRO_GRUPO_AUD", "OS_ROTEIRO_ITEM_AUD",
    "OS_SEGMENTO_ECONOMICO", "OS_SERVIDOR_1", "OS_SUGESTAO_FISCAL", "OS_TIPO_ACAO_FISCAL", "OS_UF",
    "OS_UNIDADE", "OS_UNIDADESERVICO", "PARAMETROS", "VIST_AUTORIDADES", "VIST_CAD_ANEXOS", "VIST_CONTRIB",
    "VIST_INTIMA_CAD", "VIST_INTIMA_ITENS", "VIST_MOTIVOS_CANC", "VIST_MOTIVOS_INDEF", "VIST_OS_CAD",
    "VIST_OS_CONTRIB", "VIST_PARECERES_PADRAO", "VIST_PARECER_ANEXOS", "VIST_PARECER_ANEXOS2",
    "VIST_PARECER_ANEXOS3", "VIST_PARECER_TIPO", "VIST_PROC_CAD", "VIST_PROC_CAD2", "VIST_PROC_CADPADRAO",
    "VIST_PROC_PARECERES", "VIST_PROC_CATEG", "VIST_PROC_FORMATOS", "VIST_PROC_TIPOS", "VIST_SERVIDOR",
    "VX001_PROC_SOC", "VX010_SOC_DOC_EXIG", "X000_0_IMPXML", "X000_ARQXML", "X001_IDE", "X002_NFREF",
    "X003_NFREF_NFE", "X004_NFREF_NF", "X005_NFREF_NFP", "X006_NFREF_CTE", "X007_NFREF_ECF", "X010_EMIT",
    "X014_DEST", "X018_AVULSA", "X020_RETIRADA", "X022_ENTREGA", "X111_PROD", "X112_PROD_DI",
    "X113_PROD_DI_ADI", "X114_PROD_VEICPROD", "X115_PROD_MED", "X116_PROD_ARMA", "X117_PROD_COMB",
    "X118_PROD_COMB_CIDE", "X119_INFADPROD", "X151_ICMS00", "X152_ICMS10", "X153_ICMS20", "X154_ICMS30",
    "X155_ICMS40", "X156_ICMS51", "X157_ICMS60", "X158_ICMS70", "X159_ICMS90", "X160_ICMSPART",
    "X161_ICMSST", "X171_ICMSSN101", "X172_ICMSSN102", "X173_ICMSSN201", "X174_ICMSSN202", "X175_ICMSSN500",
    "X176_ICMSSN900", "X180_IPI", "X190_II", "X201_ISSQN", "X211_PISALIQ_QTDE_NT", "X212_PISOUTR",
    "X213_PISST", "X221_COFINSAL_QTENT", "X222_COFINSOUTR", "X223_COFINSST", "X301_ICMSTOT", "X304_ISSQNTOT",
    "X308_RETTRIB", "X312_TRANSP", "X313_TRANSP_RETICMS", "X314_TRANSP_REBOQUE", "X315_TRANSP_VOL",
    "X316_TRANSP_VOL_LACRES", "X320_FATURAS", "X321_DUPLICATAS", "X350_ERROSTAGS", "X360_XML_JA_IMPORT",
    "ZX000_CADIMP", "ZX001_NOTAS", "ZX002_NOTAS_OUTROS", "ZX003_TRANSP", "ZX004_TRANSP_REB",
    "ZX005_TRANSP_VOL", "ZX006_TRANSP_LAC", "ZX007_NAO_PROCESS", "ZX008_PRODS", "ZX009_PROD_VEIC",
    "ZX010_PROD_MED", "ZX012_OBS_CONT", "ZX013_OBS_FISCO", "ZX014_PROC_REF", "ZX015_COB_FAT",
    "ZX016_COB_DUP", "ZX017_NF_REF", "ZX018_DI", "ZX019_DI_ADI", "ZX020_ARMA", "ZX021_CANA",
    "ZX022_CANA_FORDIA", "ZX023_CANA_DEDUC", "ZX024_ERR_XMLXX22", "AA_090EXEC_SCRIPT",
};

}  // namespace

// Copies the names in creation order. A table's position in TabEsperadas is the number k that
// CriaTabela takes, so the list must not be reordered or shortened while a loop over it is
// running.
TIbTabFiscalApl::TIbTabFiscalApl() {
    for (const char* n : kTabelas) TabEsperadas << QString::fromLatin1(n);
}

TIbTabFiscalApl::~TIbTabFiscalApl() = default;

// A folder already set in DirDb wins; otherwise "Dados" under the application folder is taken and
// remembered. The folder's existence is tested at each call, so one deleted in the meantime is
// made again.
QString TIbTabFiscalApl::DiretorioBancoDeDados() {
    if (DirDb.isEmpty()) DirDb = LocalizaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Dados"));
    if (!QFileInfo(DirDb).isDir()) QDir().mkpath(DirDb);
    return DirDb;
}

// The default applies only while NomeTabDb is empty, and is then kept, so another file name has to
// be set before the first call.
QString TIbTabFiscalApl::NomeArquivoBancoDeDados() {
    if (NomeTabDb.isEmpty()) NomeTabDb = QStringLiteral("BREVANTON.GDB");
    return NomeTabDb;
}

// On a local host the path is resolved by LocalizaCaminho. For a server the text is only joined,
// as this machine cannot look into the server's folders: "D:\bases" gives
// "D:\bases\BREVANTON.GDB", and "/bases/" gives "/bases/BREVANTON.GDB" without doubling the slash.
// A folder that mixes both separators, or has neither, gets "/".
QString TIbTabFiscalApl::NomeBancoDeDadosSemHost() {
    const QString pasta = DiretorioBancoDeDados();
    const QString nome = NomeArquivoBancoDeDados();
    if (LocalHost()) return LocalizaCaminho(pasta, nome);
    // A path on the server: keep the separator the folder is written with.
    const QChar sep = pasta.contains(QLatin1Char('\\')) && !pasta.contains(QLatin1Char('/')) ? QLatin1Char('\\')
                                                                                              : QLatin1Char('/');
    return pasta.endsWith(sep) ? pasta + nome : pasta + sep + nome;
}

QString TIbTabFiscalApl::NomeBancoDeDados() {
    return ComHost(NomeBancoDeDadosSemHost());
}

// Used when an existing database is checked. The same four domains stand in DomainsInicializa for
// a new one; a change of type belongs in both, or old and new databases would differ.
const std::vector<schema::DomainDef>& TIbTabFiscalApl::DomainsVerifica() {
    static const std::vector<schema::DomainDef> d = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC( 16, 2 );"},
        {"CAMPOVALOR2", "CREATE DOMAIN CAMPOVALOR2 AS NUMERIC( 16, 6 );"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC( 8, 4 );"},
        {"CODIGO_TALPO", "CREATE DOMAIN CODIGO_TALPO AS CHAR( 20 );"},
    };
    return d;
}

const std::vector<schema::DomainDef>& TIbTabFiscalApl::DomainsInicializa() {
    static const std::vector<schema::DomainDef> d = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)"},
        {"CAMPOVALOR2", "CREATE DOMAIN CAMPOVALOR2 AS NUMERIC(16, 6)"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC(8,4)"},
        {"CODIGO_TALPO", "CREATE DOMAIN CODIGO_TALPO AS CHAR( 20 );"},
    };
    return d;
}

void TIbTabFiscalApl::VerificaDomains() { TIbTabBase::VerificaDomains(DomainsVerifica()); }

// Creates the domains only. The tables follow in CriaTabelas, because a column declared with a
// domain needs that domain to exist.
void TIbTabFiscalApl::InicializaBancoDeDados() {
    schema::SchemaBuilder(*db, *tr).CreateDomains(DomainsInicializa(), false);
}

// Looks the name up in the register and import definitions together. A null result means that
// neither has it, and callers must test for it.
const schema::TableDef* TIbTabFiscalApl::DefinicaoTabela(const QString& nome) {
    return schema::FindTable({&aplschema::TabelasRegistro(), &aplschema::TabelasImportacao()}, nome);
}

// Creates one table, without asking whether it is already there; that choice belongs to the
// caller. An index outside the list, or a name without a definition, raises an error before any
// SQL is sent.
void TIbTabFiscalApl::CriaTabela(int k) {
    if (k < 0 || k >= TabEsperadas.size())
        throw fb::Error(QStringLiteral("Índice de tabela fora da lista: %1").arg(k));
    const QString nome = TabEsperadas.at(k);
    const schema::TableDef* def = DefinicaoTabela(nome);
    if (!def) throw fb::Error(QStringLiteral("Tabela sem definição: ") + nome);
    schema::SchemaBuilder(*db, *tr).CreateTable(*def);
}

void TIbTabFiscalApl::CriaTabelas() {
    // All names are checked before anything is created, so a missing definition stops the build at
    // once and the error lists every such table, not just the first.
    QStringList semDefinicao;
    for (const QString& nome : TabEsperadas)
        if (!DefinicaoTabela(nome)) semDefinicao << nome;
    if (!semDefinicao.isEmpty())
        throw fb::Error(QStringLiteral("Tabelas sem definição: ") + semDefinicao.join(QStringLiteral(", ")));
    InicializaBancoDeDados();
    for (int k = 0; k < TabEsperadas.size(); ++k) CriaTabela(k);
    // Comes last because VerificaIndices passes over tables that the catalogue does not list.
    VerificaIndices();
}

// Returns true or raises an error; it never returns false. Names are compared in upper case. A
// table without a definition is an error only if the database lacks it too, so one that already
// exists needs no definition here.
bool TIbTabFiscalApl::VerificaTabelas() {
    VerificaDomains();
    TabEncontradas = fb::catalog::TableNames(*db);
    QSet<QString> encontradas;
    for (const QString& n : TabEncontradas) encontradas.insert(n.toUpper());
    QStringList semDefinicao;
    for (int k = 0; k < TabEsperadas.size(); ++k)
        if (!encontradas.contains(TabEsperadas.at(k).toUpper()) && !DefinicaoTabela(TabEsperadas.at(k)))
            semDefinicao << TabEsperadas.at(k);
    if (!semDefinicao.isEmpty())
        throw fb::Error(QStringLiteral("Tabelas sem definição: ") + semDefinicao.join(QStringLiteral(", ")));
    // The base class decides which positions are missing and calls back with k. Both callbacks
    // index TabEsperadas, so that same list has to be the first argument.
    CriaTabelasQueFaltam(TabEsperadas, TabEncontradas, [this](int k) { CriaTabela(k); },
                         [this](int k) { return DefinicaoTabela(TabEsperadas.at(k)); });
    VerificaIndices();
    return true;
}

namespace {
// One index that the look-ups need. The two defaulted members let a plain single-column entry be
// written with three values; a two-column entry has to spell out false before its second column.
struct IndiceConsulta {
    const char* nome;
    const char* tabela;
    const char* coluna;
    // Indexes over the number a text column holds: the expression the
    // listings join with, so the engine can use the index for it.
    bool numeroDoTexto = false;
    // A second column, for an index over both: looked up by the pair.
    const char* segunda = nullptr;
};
// Without these every left join of the listings reads its whole partner
// table once per row, and every look-up by one of these columns the whole
// table.
const IndiceConsulta kIndicesConsulta[] = {
    {"IX_AA000_CADCONTRIB_INSC", "AA000_CADCONTRIB", "INSCRICAO"},
    {"IX_AA000_CADCONTRIB_CNPJ", "AA000_CADCONTRIB", "CNPJ"},
    // The fiscal actions by taxpayer, their notices by action.
    {"IX_AA0360_ACOESFIS_CONTRIB", "AA0360_ACOESFISCAIS", "CODCONTRIB"},
    {"IX_AA0364_AI_NF_ACAO", "AA0364_ACOESFIS_AI_NF", "COD_ACAOFISCAL"},
    // Each level of the NCM tree is read by its code digits (the chain of an
    // NCM, the listing of the codes without an item).
    {"IX_AA0121NCM_CAPITULOS_NCM", "AA0121NCM_CAPITULOS", "COD_NCM"},
    {"IX_AA0122NCM_POSICOES_NCM", "AA0122NCM_POSICOES", "COD_NCM"},
    {"IX_AA0123NCM_SUBPOSICOES_NCM", "AA0123NCM_SUBPOSICOES", "COD_NCM"},
    {"IX_AA0123NCM_SUBPOSIC_5_NCM", "AA0123NCM_SUBPOSIC_5", "COD_NCM"},
    {"IX_AA0123NCM_SUBPOSIC_6_NCM", "AA0123NCM_SUBPOSIC_6", "COD_NCM"},
    {"IX_AA0124NCM_ITENS_NCM", "AA0124NCM_ITENS", "COD_NCM"},
    {"IX_AA0125NCM_SUBITENS_NCM", "AA0125NCM_SUBITENS", "COD_NCM"},
    // The opinions of an inspection process.
    {"IX_VIST_PROC_PARECERES_TALPO", "VIST_PROC_PARECERES", "NUMERO_TALPO"},
    {"IX_AUD_02_ESTAB_EMPRESA", "AUD_02_ESTAB", "CODEMPRESA"},
    {"IX_AUD_03_PERIODO_ESTAB", "AUD_03_PERIODO", "CODESTAB"},
    {"IX_OS_CONTRIB_OS_OS", "OS_CONTRIB_OS", "OS"},
    {"IX_OS_CONTRIB_OS_INSC", "OS_CONTRIB_OS", "INSCRICAO"},
    {"IX_OS_CONTRIB_INSC2_INSC", "OS_CONTRIB_INSCRITO_2", "INSCRICAO"},
    {"IX_OS_MUNICIPIOS_CODIGO", "OS_MUNICIPIOS", "CODIGO"},
    {"IX_OS_ORDEM_SERV1_NUMERO", "OS_ORDEM_DE_SERVICO_1", "NUMERO"},
    {"IX_OS_ORDEM_SERV2_NUMERO", "OS_ORDEM_DE_SERVICO_2", "NUMERO"},
    // An order by its number and batch (the latest order of a taxpayer's
    // links): one entry each, where a number imported in many batches has
    // many under the number alone.
    {"IX_OS_ORDEM_SERV1_NUM_IMP", "OS_ORDEM_DE_SERVICO_1", "NUMERO", false, "CODIGOIMP"},
    {"IX_OS_ORDEM_SERV2_NUM_IMP", "OS_ORDEM_DE_SERVICO_2", "NUMERO", false, "CODIGOIMP"},
    // An audit-management report's line by the first two of what names it
    // (the search for lines already stored, one per line of a new report).
    {"IX_AX001_ITEMS_MOV_ID_FOLHA", "AX001_ITEMS_MOV", "ID", false, "FOLHA"},
    {"IX_ZUF_CONTRIB_INSC_NUM", "ZUF_CONTRIB_INSCRITO", "INSCRICAO", true},
    {"IX_ZUF_CONTRIB_INSC_IMP", "ZUF_CONTRIB_INSCRITO", "CODIGOIMP"},
    {"IX_ZUF_ECF_CONTRIB_EQ_INSC", "ZUF_ECF_CONTRIB_EQUIP", "INSCRICAO"},
    {"IX_ZUF_ECF_EQUIP_CODIGO", "ZUF_ECF_EQUIP", "CODIGO"},
    {"IX_ZUF_ECF_MARCA_EQ_CODIGO", "ZUF_ECF_MARCA_EQUIP", "CODIGO"},
    {"IX_ZUF_ECF_MODELO_EQ_CODIGO", "ZUF_ECF_MODELO_EQUIP", "CODIGO"},
    {"IX_ZUF_ECF_VER_TIPO_EQ_MARCA", "ZUF_ECF_VER_TIPO_EQUIP", "COD_MARCA"},
};
}  // namespace

void TIbTabFiscalApl::VerificaIndices() {
    // Runs at every opening: the catalogue is read once, and a table's columns
    // only when one of its indexes is missing.
    QSet<QString> tabelas;
    for (const QString& t : fb::catalog::TableNames(*db)) tabelas.insert(t.toUpper());
    // Holds what existing indexes already cover, under their first column and, where there are two
    // or more, under the first two. An index on (NUMERO, CODIGOIMP) of OS_ORDEM_DE_SERVICO_1 gives
    // "OS_ORDEM_DE_SERVICO_1.NUMERO" and "OS_ORDEM_DE_SERVICO_1.NUMERO,CODIGOIMP".
    QSet<QString> nomes, primeirasColunas;
    for (const fb::IndexInfo& x : fb::catalog::Indices(*db)) {
        nomes.insert(x.name);
        // An index over an expression has no column entries in Firebird's catalogue, so the list
        // can be empty and first() must not be called on it.
        if (!x.fields.isEmpty()) primeirasColunas.insert(x.table + QLatin1Char('.') + x.fields.first());
        if (x.fields.size() >= 2)
            primeirasColunas.insert(x.table + QLatin1Char('.') + x.fields.at(0) + QLatin1Char(',') + x.fields.at(1));
    }
    for (const IndiceConsulta& i : kIndicesConsulta) {
        const QString nome = QString::fromLatin1(i.nome);
        const QString tabela = QString::fromLatin1(i.tabela);
        // Written exactly like the keys above, with a comma and no space. The same text later
        // serves as the column list of CREATE INDEX.
        const QString coluna = i.segunda ? QString::fromLatin1(i.coluna) + QLatin1Char(',') + QLatin1String(i.segunda)
                                         : QString::fromLatin1(i.coluna);
        if (!tabelas.contains(tabela) || nomes.contains(nome)) continue;
        // An index under another name that begins with the same columns does the job, so a second
        // one would only slow down writes. This does not hold for numeroDoTexto entries: a plain
        // index on INSCRICAO cannot serve a join on the number computed from it, so they are
        // judged by name alone.
        if (!i.numeroDoTexto && primeirasColunas.contains(tabela + QLatin1Char('.') + coluna)) continue;
        // An older table may lack a column, and CREATE INDEX on it would fail and stop the opening
        // of the database. Such an entry is passed over and tried again at the next opening.
        const QStringList colunas = fb::catalog::ColumnNames(*db, tabela);
        if (!colunas.contains(QLatin1String(i.coluna)) || (i.segunda && !colunas.contains(QLatin1String(i.segunda))))
            continue;
        // The expression has to come from the same function as the one in the queries, because
        // Firebird uses a computed index only for a matching expression.
        if (i.numeroDoTexto)
            EnviaComandoDb(QStringLiteral("CREATE INDEX %1 ON %2 COMPUTED BY (%3)")
                               .arg(nome, tabela, consulta::NumeroTextoSeguro(coluna)));
        else
            EnviaComandoDb(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(nome, tabela, coluna));
    }
}

void TIbTabFiscalApl::CriaBancoDeDados() { criaBancoEm(NomeBancoDeDados()); }

// Creates an empty database at the given path and leaves it open with a transaction running; no
// tables yet. Page size and default character set are fixed when the file is created, so the
// parameters have to be in place before Create. They stay in db afterwards, the path included.
void TIbTabFiscalApl::criaBancoEm(const QString& arquivo) {
    db->Close();
    fb::ConnectParams p = db->params();
    p.databaseName = arquivo;
    p.user = user;
    p.password = pass;
    p.pageSize = 4096;
    p.dialect = 3;
    p.defaultCharset = QStringLiteral("WIN1252");
    db->setParams(p);
    db->Create();
    if (!tr->InTransaction()) tr->StartTransaction();
    criaTabelas = true;
}

// Builds a complete database in the given file and leaves the connection closed, so that the file
// can be renamed or opened afresh by the caller. Any failure is passed on after the clean-up.
void TIbTabFiscalApl::constroiBancoNovo(const QString& arquivo) {
    criaBancoEm(arquivo);
    // Built with forced writes off; they are back on before the file is
    // handed out, also when the creation fails half-way.
    schema::SetForcedWrites(db->params(), false);
    try {
        // Commits, closes and opens again, so the tables are built over a fresh connection and
        // transaction.
        Reconecta();
        CriaTabelas();
        // An optional hook that runs once the tables and indexes exist and before the final
        // commit, while the new file is still in this function's hands.
        if (PreparaBancoNovo) PreparaBancoNovo();
        if (tr->InTransaction()) tr->Commit();
        if (ibsql) ibsql->Close();
        if (qr) qr->Close();
        db->Close();
    } catch (...) {
        // Errors of the clean-up itself are swallowed, so that the throw below passes on the
        // failure that caused it.
        try {
            if (tr->InTransaction()) tr->Rollback();
            db->Close();
            schema::SetForcedWrites(db->params(), true);
        } catch (...) {
        }
        throw;
    }
    schema::SetForcedWrites(db->params(), true);
}

// The pending transaction is committed, not rolled back, so work done so far is kept. Expects tr
// to be assigned; ibsql and qr may be null. Results still open in those two are lost.
void TIbTabFiscalApl::Reconecta() {
    if (tr->InTransaction()) tr->Commit();
    if (ibsql) ibsql->Close();
    if (qr) qr->Close();
    db->Close();
    db->Open();
    tr->StartTransaction();
}

// Leaves the database open with a transaction running, or raises an error. It can be called again
// on an open object, since queries and connection are closed first. Afterwards criaTabelas tells
// whether this call created the database.
void TIbTabFiscalApl::AbreBancoDeDados() {
    criaTabelas = false;
    if (!db) throw fb::Error(QStringLiteral("Objeto db está nulo"));
    if (!tr) throw fb::Error(QStringLiteral("Objeto tr está nulo"));
    if (ibsql) ibsql->Close();
    if (qr) qr->Close();
    db->Close();

    const QString nome = NomeBancoDeDados();
    fb::ConnectParams p = db->params();
    p.databaseName = nome;
    p.user = user;
    p.password = pass;
    db->setParams(p);
    // Only a local path can be prepared from here; on a server the folder has to exist already.
    if (LocalHost()) {
        const QString pasta = QFileInfo(nome).absolutePath();
        if (!QFileInfo(pasta).isDir()) QDir().mkpath(pasta);
    }

    bool criar = false;
    try {
        db->Open();
    } catch (const fb::Error& e) {
        // Only a file that does not exist is created; any other failure is
        // the real error and must be seen as it is.
        if (!fb::Database::FileMissing(nome, &e)) {
            // Adds the full database name unless the message already mentions the file, and
            // rethrows with the engine's codes and SQL kept, so callers can still tell errors
            // apart.
            const QString msg = e.message().contains(fb::Database::FilePart(nome))
                                    ? e.message()
                                    : e.message() + QStringLiteral("\nBanco de dados: ") + nome;
            throw fb::Error(msg, e.gdsCode(), e.sql(), e.sqlState());
        }
        criar = true;
    }

    if (criar) {
        bool criou = true;
        if (LocalHost()) {
            // Exclusive: another copy of the program pressing ENTRAR on the
            // same folder waits, then opens the file this one built.
            criou = schema::CriaArquivoExclusivo(nome, [this](const QString& temporario) { constroiBancoNovo(temporario); });
        } else {
            constroiBancoNovo(nome);
        }
        // A local build leaves the parameters pointing at the temporary file, so the real name has
        // to be put back before opening.
        db->setParams(p);
        db->Open();
        tr->StartTransaction();
        // The build has set criaTabelas to true, but the file may be the work of another copy of
        // the program. In that case criou is false, no message appears, and the file goes through
        // the same checks below as any existing one.
        criaTabelas = criou;
        if (criou) {
            ui::ShowMessage(QStringLiteral("banco de dados ") + nome + QStringLiteral(" criado"));
            return;
        }
    }
    // A file built on a server under its own name by a program killed
    // before the build ended has its forced writes still off.
    LigaGravacaoForcadaSeDesligada();
    // The transaction already runs if the file was found missing and then built by another copy;
    // after a plain opening it does not.
    if (!tr->InTransaction()) tr->StartTransaction();
    VerificaTabelas();
}

// One object for the whole program, built at the first call, so all callers share its connection
// and settings.
TIbTabFiscalApl& IbTabFiscalApl() {
    static TIbTabFiscalApl instancia;
    return instancia;
}

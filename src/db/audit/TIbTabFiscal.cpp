#include "db/audit/TIbTabFiscal.h"

#include "common/Rotinasfirebird.h"
#include "db/schema/CriacaoExclusiva.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/audit/AudTabelas.h"
#include "fb/Catalog.h"
#include "common/Geralbrevanton_4.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

const char* const kTabelasEsperadas[] = {
    // 0-14
    "AA000_TPDOC_GRUPO", "AA001_TPDOC_SUBGR", "AA002_TPDOC_ITEM", "AA003_CONFIG", "AA021_AGENTE_ARREC_QZ",
    "AA_009CAD_UF", "AA_010CAD_MUNIC", "AA_011DISTA_UF", "AA_012DISTA_MUNIC", "AA_018DISTA_MUN_ALFA",
    "AA_013ITINERARIOS", "AA_014_DEPEND", "AA_INTIMA_DOC01_GRUPO", "AA_INTIMA_DOC02_SUBGR",
    "AA_INTIMA_DOC03_ITEM",
    // 15-59
    "AUD000_DAE", "AUD001_DAE_NOTA", "AUD005_GNRE", "AUD006_GNRE_NOTA", "AUD010_CXPAGTO", "AUD011_CXRECTO",
    "AUD015_VENDASMENSAIS", "AUD016_LIM_MENS_ANT", "AUD020_ESTQCAD", "AUD021_ESTQITENS",
    "AUD022_ESTQITENS_TMP", "AUD030_APUICMS", "AUD031_APUICMS_CAT", "AUD040_FORMASPGTOS", "AUD041_FORMASRCTOS",
    "AUD046_IT_ANTECIPAR", "AUD047_IT_ANTECIPAR2", "AUD050_ECF_CAD", "AUD051_ECF_CUPONS",
    "AUD052_ECF_CUPONS_PROD", "AUD060_AI_NF", "AUD061_AI_NF_DEMONS", "AUD064_DN_EXP", "AUD065_DN_EXP_DEMONS",
    "AUD067_REDU_ANTPARC", "AUD070_MONTA_PROF", "AUD071_MATPR_PROF", "AUD080_AIDF_CAD", "AUD081_AIDF_DOC",
    "AUD086_PROD_CONV_UNID", "AUD090_CADRECEITAS_QZ", "AUD101_ANTDAE", "AUD102_ANTDAE_NOTAS", "AUD105_ANTGNRE",
    "AUD106_ANTGNRE_NOTAS", "AUD110_AP_OUTROSABAT", "AUD114_AT_OUTROSABAT", "AUD120_AI_NF",
    "AUD121_AI_NF_ANTPARC", "AUD122_AI_NF_ANTTOT", "AUD125_DE", "AUD126_DE_ANTPARC", "AUD127_DE_ANTTOT",
    "AUD130_CAD_AT_RET", "AUD990_TMP_PASSAXML",
    // 60-66
    "NCM_1_VIGENCIA", "NCM_2_SECAO", "NCM_3_CAPITULO", "NCM_4_POSICAO", "NCM_5_SUBPOSICAO_1",
    "NCM_6_SUBPOSICAO_2", "NCM_7_ITEM",
    // 67-96
    "AUD_01_EMPRESA", "AUD_02_ESTAB", "AUD_03_PERIODO", "AUD_04_EMIT_DESTIN", "AUD_05_EMIT_DEST_TIPO",
    "AUD_100MVA_VIGENCIA", "AUD_101MVA_GR", "AUD_102MVA_SUBGR", "AUD_103MVA_ITENS", "AUD_103MVA_SUBITENS",
    "AUD_1031MVA_IT_NCM", "AUD_1032MVA_IT_CEST", "AUD_106MVA_CONJUNTO", "AUD_110PROD_GR", "AUD_111PROD_SUBGR",
    "AUD_112PROD_SUBSUBGR", "AUD_120_DISTA", "AUD_11_CADPROD", "AUD_11_CADPRODTRIB", "AUD_12_VINC_PROD",
    "AUD_13_CADIMPTEF", "AUD_13_TEF", "AUD_14_CAD_CFOP", "AUD_15_CONVERTE_CFOP", "AUD_150_VENDAS_MES",
    "AUD_151_COMPRAS_MES", "AUD_ECF150_CAD", "AUD_ECF151_LEITZ", "AUD_ECF152_PGTO", "AUD_ECF153_ICMS",
    // 97-119
    "AUD_ENT000_NOTAS", "AUD_ENT001_ITENS", "AUD_ENT002_ITENS_2", "AUD_ENT003_PGTOS", "AUD_ENT004_PARCEL",
    "AUD_ENT005_PARCEL_PG", "AUD_ENT006_PARCEL_AC", "AUD_ENT007_PARCEL_DS", "AUD_ENT008_PARCEL_FP",
    "AUD_ENT010_FATDADOS", "AUD_ENT011_FATDOCTOS", "AUD_ENT012_FATDP", "AUD_ENT013_FATDP_PG",
    "AUD_ENT014_FATDP_AC", "AUD_ENT015_FATDP_DS", "AUD_ENT016_FATDP_FP", "AUD_ENT100_AGRU_NCM",
    "AUD_ENT105_AGRU_NCM2", "AUD_ENT106_PASSOU_MVA", "AUD_SAI000_NOTAS", "AUD_SAI001_ITENS",
    "AUD_SAI003_RCTOS", "AUD_SAI004_PARCEL",
    // 120-181
    "ZUF000_AUTOSINFRACAO", "ZUF100_SERVIDORES", "ZUF_AIDF", "ZUF_AIDF_DOC", "ZUF_AIDF_DOC_HIST",
    "ZUF_AIDF_HIST", "ZUF_ARREC_CONTRIB_PGM", "ZUF_ARR_P_INSP_SUBSEG", "ZUF_CADIMPORTA", "ZUF_CONTADOR",
    "ZUF_CONTADOR_EMP", "ZUF_CONTRIB_GR_REC", "ZUF_CONTRIB_INSCRITO", "ZUF_CONTRIB_REC", "ZUF_DAE",
    "ZUF_DAE_HISTORICO", "ZUF_ECF_ATEST_INTERV", "ZUF_ECF_CLASSE_EQUIP", "ZUF_ECF_CONTRIB_EQUIP",
    "ZUF_ECF_EQUIP", "ZUF_ECF_MARCA_EQUIP", "ZUF_ECF_MODELO_EQUIP", "ZUF_ECF_VER_TIPO_EQUIP",
    "ZUF_EDITALCONTRIB", "ZUF_ICMS_ANTECIP", "ZUF_ICMS_NORMAL", "ZUF_RESPONSAVEL", "ZUF_RESP_OUTRASEMP",
    "OS_ACAOFISCAL_SUBTIPO", "OS_ATIVIDADE_ECONOMICA", "OS_AUDITOR_1", "OS_AUDITOR_2", "OS_BAIRROS",
    "OS_CADIMPORTA", "OS_CONDICAO_CONTRIB", "OS_CONTRIB_INSCRITO_1", "OS_CONTRIB_INSCRITO_2", "OS_CONTRIB_OS",
    "OS_CONTRIB_OS_ROT_SUGERIDO", "OS_FERIADOS", "OS_GRUPO_CALCULO", "OS_INFRACAO_01_GRUPO",
    "OS_INFRACAO_02_SUBGRUPO", "OS_INFRACAO_03_ITEM", "OS_INTIMA_CAD", "OS_INTIMA_ITENS",
    "OS_JUSTIFICA_ROTEIRO", "OS_LOCALIZACAO_GRUPOS", "OS_LOCALIZACAO_ITENS", "OS_MUNICIPIOS",
    "OS_ORDEM_DE_SERVICO_1", "OS_ORDEM_DE_SERVICO_2", "OS_ROTEIRO_CARGOS", "OS_ROTEIRO_GRUPO_AUD",
    "OS_ROTEIRO_ITEM_AUD", "OS_SEGMENTO_ECONOMICO", "OS_SERVIDOR_1", "OS_SUGESTAO_FISCAL",
    "OS_TIPO_ACAO_FISCAL", "OS_UF", "OS_UNIDADE", "OS_UNIDADESERVICO",
    // 182-197
    "PARAMETROS", "VIST_AUTORIDADES", "VIST_CAD_ANEXOS", "VIST_CONTRIB", "VIST_INTIMA_CAD",
    "VIST_INTIMA_ITENS", "VIST_OS_CAD", "VIST_OS_CONTRIB", "VIST_PARECERES_PADRAO", "VIST_PARECER_ANEXOS",
    "VIST_PARECER_TIPO", "VIST_PROC_CAD", "VIST_PROC_CATEG", "VIST_PROC_FORMATOS", "VIST_PROC_TIPOS",
    "VIST_SERVIDOR",
    // 198: how far the user's scripts got
    "AA_090EXEC_SCRIPT",
};

// A sample name of the audit-file form, used when no file name was given.
const char* const kCnpjAmostra = "11222333000181";
const char* const kAnoAmostra = "2012";

}  // namespace

// 16384 rather than 4096: with forced writes on (as the program keeps every
// audit file) the NF-e import into a new audit file runs 1.6 to 2 times
// faster (measured by the import benchmark); a larger page cache of the
// attachments gave no steady gain beyond it.
const int TIbTabFiscal::TamanhoPagina = 16384;

TIbTabFiscal::TIbTabFiscal() {
    for (const char* nome : kTabelasEsperadas) TabEsperadas << QString::fromLatin1(nome);
}

TIbTabFiscal::~TIbTabFiscal() = default;

QString TIbTabFiscal::DiretorioBancoDeDados() {
    if (DirDb.isEmpty()) DirDb = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Dados"));
    if (!QFileInfo::exists(DirDb)) QDir().mkpath(DirDb);
    return DirDb;
}

QString TIbTabFiscal::NomeArquivoBancoDeDados() {
    if (NomeTabDb.isEmpty())
        NomeTabDb = NomeArquivoAud(QString::fromLatin1(kCnpjAmostra), QString::fromLatin1(kAnoAmostra));
    return NomeTabDb;
}

QString TIbTabFiscal::NomeBancoDeDadosSemHost() {
    return LocalizaCaminho(DiretorioBancoDeDados(), NomeArquivoBancoDeDados());
}

QString TIbTabFiscal::NomeBancoDeDados() {
    return ComHost(NomeBancoDeDadosSemHost());
}

void TIbTabFiscal::VerificaDomains() { TIbTabBase::VerificaDomains(audschema::DomainsVerifica()); }

void TIbTabFiscal::InicializaBancoDeDados() {
    schema::SchemaBuilder(*db, *tr).CreateDomains(audschema::DomainsInicializa(), false);
}

fb::ConnectParams TIbTabFiscal::Parametros() {
    fb::ConnectParams p;
    p.databaseName = NomeBancoDeDados();
    p.user = user;
    p.password = pass;
    p.pageSize = TamanhoPagina;
    p.dialect = 3;
    p.defaultCharset = QStringLiteral("WIN1252");
    p.defaultCollation = QStringLiteral("WIN_PTBR");
    return p;
}

void TIbTabFiscal::AbreBancoDeDados() {
    if (!db) throw fb::Error(QStringLiteral("Objeto db está nulo"));
    if (!tr) throw fb::Error(QStringLiteral("Objeto tr está nulo"));
    criouBanco = false;

    db->Close();
    db->setParams(Parametros());
    try {
        db->Open();
    } catch (const fb::Error& e) {
        if (!fb::Database::FileMissing(NomeBancoDeDados(), &e)) throw;
        if (!LocalHost()) {
            CriaBancoDeDados();
            // Built with forced writes off (every table is a few commits of
            // its own); the caller turns them back on with
            // LigaGravacaoForcada once it has prepared the file (killed before
            // that, the next opening does it). A creation that fails half-way
            // gets them back at once.
            schema::SetForcedWrites(db->params(), false);
            Reconecta();
            criouBanco = true;
            try {
                CriaTabelas();
            } catch (...) {
                try {
                    LigaGravacaoForcada();
                } catch (...) {
                }
                throw;
            }
        } else {
            // Built under a temporary name (forced writes off, as above) and
            // detached before it takes its own; another program creating the
            // same file waits and then opens the finished one. A build that
            // fails leaves no file.
            auto constroi = [this](const QString& temporario) {
                fb::ConnectParams p = Parametros();
                p.databaseName = temporario;
                db->setParams(p);
                db->Create();
                try {
                    schema::SetForcedWrites(db->params(), false);
                    Reconecta();
                    CriaTabelas();
                    if (tr->InTransaction()) tr->Commit();
                    db->Close();
                } catch (...) {
                    try {
                        db->Close();
                    } catch (...) {
                    }
                    throw;
                }
            };
            const bool criou = schema::CriaArquivoExclusivo(NomeBancoDeDados(), constroi);
            db->setParams(Parametros());
            db->Open();
            if (!tr->InTransaction()) tr->StartTransaction();
            if (!criou) {
                VerificaTabelas();
                return;
            }
            criouBanco = true;
        }
        ui::ShowMessage(QStringLiteral("banco de dados ") + NomeBancoDeDados() + QStringLiteral(" criado"));
        return;
    }
    // A file made by an opening that was killed before its preparation
    // ended still has the forced writes it was built with off.
    LigaGravacaoForcadaSeDesligada();
    if (!tr->InTransaction()) tr->StartTransaction();
    VerificaTabelas();
}

void TIbTabFiscal::CriaBancoDeDados() {
    db->Close();
    db->setParams(Parametros());
    db->Create();
    if (!tr->InTransaction()) tr->StartTransaction();
}

void TIbTabFiscal::Reconecta() {
    if (tr->InTransaction()) tr->Commit();
    db->Close();
    db->Open();
    tr->StartTransaction();
}

void TIbTabFiscal::LigaGravacaoForcada() {
    if (!criouBanco) return;
    schema::SetForcedWrites(db->params(), true);
    // The connection works in the mode it was opened with: opened again, it
    // writes through to the disk like every later one.
    Reconecta();
    criouBanco = false;
}

bool TIbTabFiscal::VerificaTabelas() {
    VerificaDomains();
    CriaTabelasQueFaltam(TabEsperadas, TabEncontradas, [this](int k) { CriaTabela(k); },
                         [this](int k) { return schema::FindTable({&audschema::Tabelas()}, TabEsperadas[k]); });
    return true;
}

void TIbTabFiscal::CriaTabelas() {
    InicializaBancoDeDados();
    for (int k = 0; k < TabEsperadas.size(); ++k) CriaTabela(k);
}

void TIbTabFiscal::CriaTabela(int ix) {
    const auto& defs = audschema::Tabelas();
    if (ix < 0 || ix >= TabEsperadas.size() || size_t(ix) >= defs.size() ||
        TabEsperadas[ix].compare(QLatin1String(defs[size_t(ix)].name), Qt::CaseInsensitive) != 0)
        throw fb::Error(QStringLiteral("erro rotina TIbTabFiscal::CriaTabela: tabela sem definição no índice %1").arg(ix));
    const schema::TableDef& def = defs[size_t(ix)];
    const QString nome = QString::fromLatin1(def.name);
    schema::SchemaBuilder builder(*db, *tr);

    if (nome == QLatin1String("AA_018DISTA_MUN_ALFA")) {
        try {
            builder.CreateTable(def);
        } catch (const fb::Error& e) {
            const QString texto = QStringLiteral("erro rotina TIbTabFiscal::CriaTabelaAA_018DISTA_MUN_ALFA: ") + e.message();
            // The lines of the statement that failed.
            const QStringList linhas =
                e.sql().isEmpty() ? schema::CreateTableLines(def) : e.sql().split(QLatin1Char('\n'));
            TFrMensBrevanton2::Relata(texto, linhas);
            throw fb::Error(texto, e.gdsCode(), e.sql(), e.sqlState());
        }
        return;
    }

    // The dependency table's generator starts at 3 with the table, in the
    // same unit (its definition says so).
    builder.CreateTable(def);
}

TIbTabFiscal& IbTabFiscal() {
    static TIbTabFiscal instancia;
    return instancia;
}

#pragma once

// Geralbrevanton: the names of the database tables that the program's SQL
// texts join in ("SELECT * FROM " + AUD_15_CONVERTE_CFOP), the seed files,
// the global parameter lists and texts, and a family of small routines that
// many windows share.
//
// Every table-name constant holds exactly the name under which the schema
// builders create the table: a change to one is a change to both.

#include "common/Rotinasgerais.h"
#include "records/TListaParamBrevanton.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QTableWidget;

namespace ini {
class IniFile;
}

namespace fb {
class Query;
}
namespace ui {
class DBGrid;
}

namespace Geralbrevanton {

// ------------------------------------------------------------ table names

// Grid layouts, Simples Nacional, CFOP and UF registers, required documents, partners, fiscal actions and intimations, NCMs under anticipation, audited companies, requisition establishments
inline const QString AA005_CONFIG_GRID = QStringLiteral("AA005_CONFIG_GRID");
inline const QString AA006_CFG_GRID_DT = QStringLiteral("AA006_CFG_GRID_DT");
inline const QString AA010_SN_VIGENCIAS = QStringLiteral("AA010_SN_VIGENCIAS");
inline const QString AA011_SN_VIGTABELAS = QStringLiteral("AA011_SN_VIGTABELAS");
inline const QString AA012_SN_FAIXAS = QStringLiteral("AA012_SN_FAIXAS");
inline const QString AA013_SN_ALIQUOTAS = QStringLiteral("AA013_SN_ALIQUOTAS");
inline const QString AA014_CAD_CFOP = QStringLiteral("AA014_CAD_CFOP");
inline const QString AA019_CAD_UFSAPL = QStringLiteral("AA019_CAD_UFSAPL");
inline const QString AA_011DISTA_UF = QStringLiteral("AA_011DISTA_UF");
inline const QString AA0100_DOC_EXIG_GR = QStringLiteral("AA0100_DOC_EXIG_GR");
inline const QString AA0101_DOC_EXIG_IT = QStringLiteral("AA0101_DOC_EXIG_IT");
inline const QString AA0110_CAD_SOCIOS = QStringLiteral("AA0110_CAD_SOCIOS");
inline const QString AA0360_ACOESFISCAIS = QStringLiteral("AA0360_ACOESFISCAIS");
inline const QString AA0361_INTIMA_CAD = QStringLiteral("AA0361_INTIMA_CAD");
inline const QString AA0362_INT_CAD_ITENS = QStringLiteral("AA0362_INT_CAD_ITENS");
inline const QString AA0363_INT_ITENS_ARREC = QStringLiteral("AA0363_INT_ITENS_ARREC");
inline const QString AA0364_ACOESFIS_AI_NF = QStringLiteral("AA0364_ACOESFIS_AI_NF");
inline const QString AA0370_INTIMA_CADP = QStringLiteral("AA0370_INTIMA_CADP");
inline const QString AA0371_INT_CADP_ITENS = QStringLiteral("AA0371_INT_CADP_ITENS");
inline const QString AA0380_NCMS_ANTECIPA = QStringLiteral("AA0380_NCMS_ANTECIPA");
inline const QString AA0390_EMPRESAS = QStringLiteral("AA0390_EMPRESAS");
inline const QString AA0391_ESTABS = QStringLiteral("AA0391_ESTABS");
inline const QString AA0392_PERIODOS = QStringLiteral("AA0392_PERIODOS");
inline const QString AA0396_ESTAB_REQ_ENT = QStringLiteral("AA0396_ESTAB_REQ_ENT");
inline const QString AA0397_ESTAB_REQ_SAI = QStringLiteral("AA0397_ESTAB_REQ_SAI");

// NCM structure
inline const QString AA0120NCM_SECOES = QStringLiteral("AA0120NCM_SECOES");
inline const QString AA0121NCM_CAPITULOS = QStringLiteral("AA0121NCM_CAPITULOS");
inline const QString AA0122NCM_POSICOES = QStringLiteral("AA0122NCM_POSICOES");
inline const QString AA0123NCM_SUBPOSICOES = QStringLiteral("AA0123NCM_SUBPOSICOES");
inline const QString AA0123NCM_SUBPOSIC_5 = QStringLiteral("AA0123NCM_SUBPOSIC_5");
inline const QString AA0123NCM_SUBPOSIC_6 = QStringLiteral("AA0123NCM_SUBPOSIC_6");
inline const QString AA0124NCM_ITENS = QStringLiteral("AA0124NCM_ITENS");
inline const QString AA0125NCM_SUBITENS = QStringLiteral("AA0125NCM_SUBITENS");
inline const QString AA0129NCM_CADNCM = QStringLiteral("AA0129NCM_CADNCM");

// MVA tables
inline const QString AA0140MVA_VIGENCIA = QStringLiteral("AA0140MVA_VIGENCIA");
inline const QString AA0141MVA_GR = QStringLiteral("AA0141MVA_GR");
inline const QString AA0142MVA_SUBGR = QStringLiteral("AA0142MVA_SUBGR");
inline const QString AA0143MVA_ITENS = QStringLiteral("AA0143MVA_ITENS");
inline const QString AA0144MVA_SUBITENS = QStringLiteral("AA0144MVA_SUBITENS");
inline const QString AA0145MVA_IT_NCM = QStringLiteral("AA0145MVA_IT_NCM");
inline const QString AA0146MVA_IT_CEST = QStringLiteral("AA0146MVA_IT_CEST");
inline const QString AA0147MVA_IT_PROTOC = QStringLiteral("AA0147MVA_IT_PROTOC");
inline const QString AA0148MVA_ACORDOS = QStringLiteral("AA0148MVA_ACORDOS");
inline const QString AA0149MVA_ACORDOS_SIG = QStringLiteral("AA0149MVA_ACORDOS_SIG");
inline const QString AA0150MVA_SUBIT_REUSO = QStringLiteral("AA0150MVA_SUBIT_REUSO");
inline const QString AA0151MVA_SUBIT_REU_2 = QStringLiteral("AA0151MVA_SUBIT_REU_2");

// Audit groups
inline const QString AA0400_GRUPOSAUDIT = QStringLiteral("AA0400_GRUPOSAUDIT");
inline const QString AA0401_GRAUD_EMPRE = QStringLiteral("AA0401_GRAUD_EMPRE");
inline const QString AA0402_GRAUD_ESTAB = QStringLiteral("AA0402_GRAUD_ESTAB");
inline const QString AA0403_GRAUD_EXERC = QStringLiteral("AA0403_GRAUD_EXERC");

// Document types and configuration
inline const QString AA000_TPDOC_GRUPO = QStringLiteral("AA000_TPDOC_GRUPO");
inline const QString AA001_TPDOC_SUBGR = QStringLiteral("AA001_TPDOC_SUBGR");
inline const QString AA002_TPDOC_ITEM = QStringLiteral("AA002_TPDOC_ITEM");
inline const QString AA003_CONFIG = QStringLiteral("AA003_CONFIG");

// Documents of intimations
inline const QString AA_INTIMA_DOC01_GRUPO = QStringLiteral("AA_INTIMA_DOC01_GRUPO");
inline const QString AA_INTIMA_DOC02_SUBGR = QStringLiteral("AA_INTIMA_DOC02_SUBGR");
inline const QString AA_INTIMA_DOC03_ITEM = QStringLiteral("AA_INTIMA_DOC03_ITEM");

// UFs, municipalities, distances, itineraries and annexes
inline const QString AA_009CAD_UF = QStringLiteral("AA_009CAD_UF");
inline const QString AA_010CAD_MUNIC = QStringLiteral("AA_010CAD_MUNIC");
inline const QString AA_012DISTA_MUNIC = QStringLiteral("AA_012DISTA_MUNIC");
inline const QString AA_018DISTA_MUN_ALFA = QStringLiteral("AA_018DISTA_MUN_ALFA");
inline const QString AA_013ITINERARIOS = QStringLiteral("AA_013ITINERARIOS");
inline const QString AA_021DIV_ANEXOS = QStringLiteral("AA_021DIV_ANEXOS");
inline const QString AA_030ANEXOS_GR = QStringLiteral("AA_030ANEXOS_GR");
inline const QString AA_031ANEXOS_SUBGR = QStringLiteral("AA_031ANEXOS_SUBGR");
inline const QString AA_032ANEXOS_ITENS = QStringLiteral("AA_032ANEXOS_ITENS");
inline const QString AA_033ANEXOS_TIPOS = QStringLiteral("AA_033ANEXOS_TIPOS");

// Taxpayers, offices, users and signatures, CFOP conversion, collecting agents, service orders, opinion titles, intimation registers
inline const QString AA000_CADCONTRIB = QStringLiteral("AA000_CADCONTRIB");
inline const QString AA001_CADORGAOS = QStringLiteral("AA001_CADORGAOS");
inline const QString AA002_CADUSUARIOS = QStringLiteral("AA002_CADUSUARIOS");
inline const QString AA003_01USUARIOS_ASS = QStringLiteral("AA003_01USUARIOS_ASS");
inline const QString AA003_01USUAR_ASSCAB = QStringLiteral("AA003_01USUAR_ASSCAB");
inline const QString AA003_02USUAR_ASSDET = QStringLiteral("AA003_02USUAR_ASSDET");
inline const QString AA004_01USUAR_ASSPAD = QStringLiteral("AA004_01USUAR_ASSPAD");
inline const QString AA004_CONVERTE_CFOP = QStringLiteral("AA004_CONVERTE_CFOP");
inline const QString AA021_AGENTE_ARREC_QZ = QStringLiteral("AA021_AGENTE_ARREC_QZ");
inline const QString AA101_OSAPL = QStringLiteral("AA101_OSAPL");
inline const QString AA102_OSAPLCONTRIB = QStringLiteral("AA102_OSAPLCONTRIB");
inline const QString AA103_OSAPLROTEIROS = QStringLiteral("AA103_OSAPLROTEIROS");
inline const QString AA104_OSAPLAUDITORES = QStringLiteral("AA104_OSAPLAUDITORES");
inline const QString AA020_TITULO_PARECERES = QStringLiteral("AA020_TITULO_PARECERES");
inline const QString AA_INTIMA_CAD10_CAD = QStringLiteral("AA_INTIMA_CAD10_CAD");
inline const QString AA_INTIMA_CAD11_ITENS = QStringLiteral("AA_INTIMA_CAD11_ITENS");
inline const QString AA_INTIMA_CAD12_ARREC = QStringLiteral("AA_INTIMA_CAD12_ARREC");
inline const QString AA_INTIMA_CAD13_DEVOL = QStringLiteral("AA_INTIMA_CAD13_DEVOL");
inline const QString AA_INTIMA_CAD14_PCAD = QStringLiteral("AA_INTIMA_CAD14_PCAD");
inline const QString AA_INTIMA_CAD15_PITENS = QStringLiteral("AA_INTIMA_CAD15_PITENS");
inline const QString AA_INTIMA_CAD30_TEXTOS = QStringLiteral("AA_INTIMA_CAD30_TEXTOS");

// Imported service-order files
inline const QString OS_CADIMPORTA = QStringLiteral("OS_CADIMPORTA");
inline const QString OS_TIPO_ACAO_FISCAL = QStringLiteral("OS_TIPO_ACAO_FISCAL");
inline const QString OS_ORDEM_DE_SERVICO_1 = QStringLiteral("OS_ORDEM_DE_SERVICO_1");
inline const QString OS_ORDEM_DE_SERVICO_2 = QStringLiteral("OS_ORDEM_DE_SERVICO_2");
inline const QString OS_FERIADOS = QStringLiteral("OS_FERIADOS");
inline const QString OS_SUGESTAO_FISCAL = QStringLiteral("OS_SUGESTAO_FISCAL");
inline const QString OS_SERVIDOR_1 = QStringLiteral("OS_SERVIDOR_1");
inline const QString OS_SEGMENTO_ECONOMICO = QStringLiteral("OS_SEGMENTO_ECONOMICO");
inline const QString OS_ATIVIDADE_ECONOMICA = QStringLiteral("OS_ATIVIDADE_ECONOMICA");
inline const QString OS_CONDICAO_CONTRIB = QStringLiteral("OS_CONDICAO_CONTRIB");
inline const QString OS_CONTRIB_INSCRITO_1 = QStringLiteral("OS_CONTRIB_INSCRITO_1");
inline const QString OS_CONTRIB_INSCRITO_2 = QStringLiteral("OS_CONTRIB_INSCRITO_2");
inline const QString OS_INFRACAO_01_GRUPO = QStringLiteral("OS_INFRACAO_01_GRUPO");
inline const QString OS_INFRACAO_02_SUBGRUPO = QStringLiteral("OS_INFRACAO_02_SUBGRUPO");
inline const QString OS_INFRACAO_03_ITEM = QStringLiteral("OS_INFRACAO_03_ITEM");
inline const QString OS_ROTEIRO_GRUPO_AUD = QStringLiteral("OS_ROTEIRO_GRUPO_AUD");
inline const QString OS_ROTEIRO_ITEM_AUD = QStringLiteral("OS_ROTEIRO_ITEM_AUD");
inline const QString OS_GRUPO_CALCULO = QStringLiteral("OS_GRUPO_CALCULO");
inline const QString OS_AUDITOR_1 = QStringLiteral("OS_AUDITOR_1");
inline const QString OS_AUDITOR_2 = QStringLiteral("OS_AUDITOR_2");
inline const QString OS_CONTRIB_OS = QStringLiteral("OS_CONTRIB_OS");
inline const QString OS_CONTRIB_OS_ROT_SUGERIDO = QStringLiteral("OS_CONTRIB_OS_ROT_SUGERIDO");
inline const QString OS_UNIDADE = QStringLiteral("OS_UNIDADE");
inline const QString OS_UNIDADESERVICO = QStringLiteral("OS_UNIDADESERVICO");
inline const QString OS_ACAOFISCAL_SUBTIPO = QStringLiteral("OS_ACAOFISCAL_SUBTIPO");
inline const QString OS_JUSTIFICA_ROTEIRO = QStringLiteral("OS_JUSTIFICA_ROTEIRO");
inline const QString OS_UF = QStringLiteral("OS_UF");
inline const QString OS_MUNICIPIOS = QStringLiteral("OS_MUNICIPIOS");
inline const QString OS_BAIRROS = QStringLiteral("OS_BAIRROS");
inline const QString OS_LOCALIZACAO_GRUPOS = QStringLiteral("OS_LOCALIZACAO_GRUPOS");
inline const QString OS_LOCALIZACAO_ITENS = QStringLiteral("OS_LOCALIZACAO_ITENS");
inline const QString OS_ROTEIRO_CARGOS = QStringLiteral("OS_ROTEIRO_CARGOS");
inline const QString OS_INTIMA_CAD = QStringLiteral("OS_INTIMA_CAD");
inline const QString OS_INTIMA_ITENS = QStringLiteral("OS_INTIMA_ITENS");

// Imported taxpayer-register (ZUF) extracts
inline const QString ZUF00_CADIMPORTA = QStringLiteral("ZUF00_CADIMPORTA");
inline const QString ZUF01_ID_ARQ_ZUF = QStringLiteral("ZUF01_ID_ARQ_ZUF");
inline const QString ZUF_CONTRIB_INSCRITO = QStringLiteral("ZUF_CONTRIB_INSCRITO");
inline const QString ZUF_CONTADOR = QStringLiteral("ZUF_CONTADOR");
inline const QString ZUF_CONTADOR_EMP = QStringLiteral("ZUF_CONTADOR_EMP");
inline const QString ZUF_RESPONSAVEL = QStringLiteral("ZUF_RESPONSAVEL");
inline const QString ZUF_RESP_OUTRASEMP = QStringLiteral("ZUF_RESP_OUTRASEMP");
inline const QString ZUF_EDITALCONTRIB = QStringLiteral("ZUF_EDITALCONTRIB");
inline const QString ZUF_AIDF = QStringLiteral("ZUF_AIDF");
inline const QString ZUF_AIDF_DOC = QStringLiteral("ZUF_AIDF_DOC");
inline const QString ZUF_AIDF_HIST = QStringLiteral("ZUF_AIDF_HIST");
inline const QString ZUF_AIDF_DOC_HIST = QStringLiteral("ZUF_AIDF_DOC_HIST");
inline const QString ZUF_ARR_P_INSP_SUBSEG = QStringLiteral("ZUF_ARR_P_INSP_SUBSEG");
inline const QString ZUF_CONTRIB_GR_REC = QStringLiteral("ZUF_CONTRIB_GR_REC");
inline const QString ZUF_CONTRIB_REC = QStringLiteral("ZUF_CONTRIB_REC");
inline const QString ZUF_ARREC_CONTRIB_PGM = QStringLiteral("ZUF_ARREC_CONTRIB_PGM");
inline const QString ZUF_DAE_HISTORICO = QStringLiteral("ZUF_DAE_HISTORICO");
inline const QString ZUF_DAE = QStringLiteral("ZUF_DAE");
inline const QString ZUF_ECF_EQUIP = QStringLiteral("ZUF_ECF_EQUIP");
inline const QString ZUF_ECF_CONTRIB_EQUIP = QStringLiteral("ZUF_ECF_CONTRIB_EQUIP");
inline const QString ZUF_ECF_ATEST_INTERV = QStringLiteral("ZUF_ECF_ATEST_INTERV");
inline const QString ZUF_ECF_CLASSE_EQUIP = QStringLiteral("ZUF_ECF_CLASSE_EQUIP");
inline const QString ZUF_ECF_MARCA_EQUIP = QStringLiteral("ZUF_ECF_MARCA_EQUIP");
inline const QString ZUF_ECF_VER_TIPO_EQUIP = QStringLiteral("ZUF_ECF_VER_TIPO_EQUIP");
inline const QString ZUF_ECF_MODELO_EQUIP = QStringLiteral("ZUF_ECF_MODELO_EQUIP");
inline const QString ZUF_ICMS_NORMAL = QStringLiteral("ZUF_ICMS_NORMAL");
inline const QString ZUF_ICMS_ANTECIP = QStringLiteral("ZUF_ICMS_ANTECIP");

// Assessments with installments, payments and history; civil servants
inline const QString I00_AUTO_CADCTRL = QStringLiteral("I00_AUTO_CADCTRL");
inline const QString I01_AUTO_PARCETO = QStringLiteral("I01_AUTO_PARCETO");
inline const QString I02_AUTO_FASE = QStringLiteral("I02_AUTO_FASE");
inline const QString I03_AUTO_FLUXO = QStringLiteral("I03_AUTO_FLUXO");
inline const QString I04_AUTO_HIST = QStringLiteral("I04_AUTO_HIST");
inline const QString I05_AUTO_DEB = QStringLiteral("I05_AUTO_DEB");
inline const QString I06_AUTO_OCORRENCIA = QStringLiteral("I06_AUTO_OCORRENCIA");
inline const QString I07_AUTO_PARCETO_OCORR = QStringLiteral("I07_AUTO_PARCETO_OCORR");
inline const QString I08_AUTO_SUSP_EXEG = QStringLiteral("I08_AUTO_SUSP_EXEG");
inline const QString I09_AUTO_NATUR_PGTO = QStringLiteral("I09_AUTO_NATUR_PGTO");
inline const QString I10_AUTO_ORIG_PGTO = QStringLiteral("I10_AUTO_ORIG_PGTO");
inline const QString I11_AUTO_PGTO = QStringLiteral("I11_AUTO_PGTO");
inline const QString I12_PARCETO = QStringLiteral("I12_PARCETO");
inline const QString I13_AUTO_PARCETO_PGTO = QStringLiteral("I13_AUTO_PARCETO_PGTO");
inline const QString I14_AUTO_PARCETO_PARC = QStringLiteral("I14_AUTO_PARCETO_PARC");
inline const QString I15_AUTO_SITUACAO = QStringLiteral("I15_AUTO_SITUACAO");
inline const QString I16_AUTO_AUDITOR = QStringLiteral("I16_AUTO_AUDITOR");
inline const QString I17_RECURSO_AI_DISTRIB = QStringLiteral("I17_RECURSO_AI_DISTRIB");
inline const QString ZUF000_AUTOSINFRACAO = QStringLiteral("ZUF000_AUTOSINFRACAO");
inline const QString ZUF100_SERVIDORES = QStringLiteral("ZUF100_SERVIDORES");

// Inspection processes, opinions and their annexes
inline const QString VIST_AUTORIDADES = QStringLiteral("VIST_AUTORIDADES");
inline const QString VIST_PROC_CAD = QStringLiteral("VIST_PROC_CAD");
inline const QString VIST_PROC_CAD2 = QStringLiteral("VIST_PROC_CAD2");
inline const QString VIST_PROC_CADPADRAO = QStringLiteral("VIST_PROC_CADPADRAO");
inline const QString VIST_PROC_PARECERES = QStringLiteral("VIST_PROC_PARECERES");
inline const QString VIST_PROC_TIPOS = QStringLiteral("VIST_PROC_TIPOS");
inline const QString VIST_PROC_CATEG = QStringLiteral("VIST_PROC_CATEG");
inline const QString VIST_PROC_FORMATOS = QStringLiteral("VIST_PROC_FORMATOS");
inline const QString VX001_PROC_SOC = QStringLiteral("VX001_PROC_SOC");
inline const QString VIST_CONTRIB = QStringLiteral("VIST_CONTRIB");
inline const QString VIST_INTIMA_CAD = QStringLiteral("VIST_INTIMA_CAD");
inline const QString VIST_INTIMA_ITENS = QStringLiteral("VIST_INTIMA_ITENS");
inline const QString VIST_MOTIVOS_CANC = QStringLiteral("VIST_MOTIVOS_CANC");
inline const QString VIST_MOTIVOS_INDEF = QStringLiteral("VIST_MOTIVOS_INDEF");
inline const QString VIST_OS_CAD = QStringLiteral("VIST_OS_CAD");
inline const QString VIST_OS_CONTRIB = QStringLiteral("VIST_OS_CONTRIB");
inline const QString VIST_SERVIDOR = QStringLiteral("VIST_SERVIDOR");
inline const QString VIST_PARECER_TIPO = QStringLiteral("VIST_PARECER_TIPO");
inline const QString VIST_CAD_ANEXOS = QStringLiteral("VIST_CAD_ANEXOS");
inline const QString VIST_PARECERES_PADRAO = QStringLiteral("VIST_PARECERES_PADRAO");
inline const QString VIST_PARECER_ANEXOS = QStringLiteral("VIST_PARECER_ANEXOS");
inline const QString VIST_PARECER_ANEXOS2 = QStringLiteral("VIST_PARECER_ANEXOS2");
inline const QString VIST_PARECER_ANEXOS3 = QStringLiteral("VIST_PARECER_ANEXOS3");

// Generator (with its procedure PROC_N_ORDEM_VIST_PROC) that numbers the
// inspection processes
inline const QString N_ORDEM_VIST_PROC = QStringLiteral("N_ORDEM_VIST_PROC");

// Audited companies, establishments, periods and activities
inline const QString AUD_01_EMPRESA = QStringLiteral("AUD_01_EMPRESA");
inline const QString AUD_02_ESTAB = QStringLiteral("AUD_02_ESTAB");
inline const QString AUD_03_PERIODO = QStringLiteral("AUD_03_PERIODO");
inline const QString AUD_05_EMP_ATIVID = QStringLiteral("AUD_05_EMP_ATIVID");

// Audit data
inline const QString AUD_11_CADPROD = QStringLiteral("AUD_11_CADPROD");
inline const QString AUD_12_VINC_PROD = QStringLiteral("AUD_12_VINC_PROD");
inline const QString AUD_11_CADPRODTRIB = QStringLiteral("AUD_11_CADPRODTRIB");
inline const QString AUD_14_CAD_CFOP = QStringLiteral("AUD_14_CAD_CFOP");
inline const QString AUD_15_CONVERTE_CFOP = QStringLiteral("AUD_15_CONVERTE_CFOP");
inline const QString AUD046_IT_ANTECIPAR = QStringLiteral("AUD046_IT_ANTECIPAR");
inline const QString AUD047_IT_ANTECIPAR2 = QStringLiteral("AUD047_IT_ANTECIPAR2");
inline const QString AUD090_CADRECEITAS_QZ = QStringLiteral("AUD090_CADRECEITAS_QZ");
inline const QString AUD_100MVA_VIGENCIA = QStringLiteral("AUD_100MVA_VIGENCIA");
inline const QString AUD_101MVA_GR = QStringLiteral("AUD_101MVA_GR");
inline const QString AUD_102MVA_SUBGR = QStringLiteral("AUD_102MVA_SUBGR");
inline const QString AUD_103MVA_ITENS = QStringLiteral("AUD_103MVA_ITENS");
inline const QString AUD_103MVA_SUBITENS = QStringLiteral("AUD_103MVA_SUBITENS");
inline const QString AUD_1031MVA_IT_NCM = QStringLiteral("AUD_1031MVA_IT_NCM");
inline const QString AUD_1032MVA_IT_CEST = QStringLiteral("AUD_1032MVA_IT_CEST");
inline const QString AUD_106MVA_CONJUNTO = QStringLiteral("AUD_106MVA_CONJUNTO");
inline const QString AUD_13_CADIMPTEF = QStringLiteral("AUD_13_CADIMPTEF");
inline const QString AUD_13_TEF = QStringLiteral("AUD_13_TEF");
inline const QString AUD_04_EMIT_DESTIN = QStringLiteral("AUD_04_EMIT_DESTIN");
inline const QString AUD_SAI000_NOTAS = QStringLiteral("AUD_SAI000_NOTAS");
inline const QString AUD_SAI001_ITENS = QStringLiteral("AUD_SAI001_ITENS");
inline const QString AUD_SAI003_RCTOS = QStringLiteral("AUD_SAI003_RCTOS");
inline const QString AUD_SAI004_PARCEL = QStringLiteral("AUD_SAI004_PARCEL");
inline const QString AUD_ENT000_NOTAS = QStringLiteral("AUD_ENT000_NOTAS");
inline const QString AUD_ENT001_ITENS = QStringLiteral("AUD_ENT001_ITENS");
inline const QString AUD_ENT002_ITENS_2 = QStringLiteral("AUD_ENT002_ITENS_2");
inline const QString AUD_ENT003_PGTOS = QStringLiteral("AUD_ENT003_PGTOS");
inline const QString AUD_ENT004_PARCEL = QStringLiteral("AUD_ENT004_PARCEL");
inline const QString AUD_ENT005_PARCEL_PG = QStringLiteral("AUD_ENT005_PARCEL_PG");
inline const QString AUD_ENT006_PARCEL_AC = QStringLiteral("AUD_ENT006_PARCEL_AC");
inline const QString AUD_ENT007_PARCEL_DS = QStringLiteral("AUD_ENT007_PARCEL_DS");
inline const QString AUD_ENT008_PARCEL_FP = QStringLiteral("AUD_ENT008_PARCEL_FP");
inline const QString AUD_ENT010_FATDADOS = QStringLiteral("AUD_ENT010_FATDADOS");
inline const QString AUD_ENT011_FATDOCTOS = QStringLiteral("AUD_ENT011_FATDOCTOS");
inline const QString AUD_ENT012_FATDP = QStringLiteral("AUD_ENT012_FATDP");
inline const QString AUD_ENT013_FATDP_PG = QStringLiteral("AUD_ENT013_FATDP_PG");
inline const QString AUD_ENT014_FATDP_AC = QStringLiteral("AUD_ENT014_FATDP_AC");
inline const QString AUD_ENT015_FATDP_DS = QStringLiteral("AUD_ENT015_FATDP_DS");
inline const QString AUD_ENT016_FATDP_FP = QStringLiteral("AUD_ENT016_FATDP_FP");
inline const QString AUD_ECF150_CAD = QStringLiteral("AUD_ECF150_CAD");
inline const QString AUD_ECF151_LEITZ = QStringLiteral("AUD_ECF151_LEITZ");
inline const QString AUD_ECF152_PGTO = QStringLiteral("AUD_ECF152_PGTO");
inline const QString AUD_ECF153_ICMS = QStringLiteral("AUD_ECF153_ICMS");
inline const QString AUD_05_EMIT_DEST_TIPO = QStringLiteral("AUD_05_EMIT_DEST_TIPO");
inline const QString AUD_150_VENDAS_MES = QStringLiteral("AUD_150_VENDAS_MES");
inline const QString AUD_151_COMPRAS_MES = QStringLiteral("AUD_151_COMPRAS_MES");
inline const QString AUD_110PROD_GR = QStringLiteral("AUD_110PROD_GR");
inline const QString AUD_111PROD_SUBGR = QStringLiteral("AUD_111PROD_SUBGR");
inline const QString AUD_112PROD_SUBSUBGR = QStringLiteral("AUD_112PROD_SUBSUBGR");
inline const QString AUD_120_DISTA = QStringLiteral("AUD_120_DISTA");
inline const QString AUD000_DAE = QStringLiteral("AUD000_DAE");
inline const QString AUD001_DAE_NOTA = QStringLiteral("AUD001_DAE_NOTA");
// Deduction registers and the NCM grouping for MVA definition.
inline const QString AUD005_GNRE = QStringLiteral("AUD005_GNRE");
inline const QString AUD006_GNRE_NOTA = QStringLiteral("AUD006_GNRE_NOTA");
inline const QString AUD110_AP_OUTROSABAT = QStringLiteral("AUD110_AP_OUTROSABAT");
inline const QString AUD114_AT_OUTROSABAT = QStringLiteral("AUD114_AT_OUTROSABAT");
inline const QString AUD130_CAD_AT_RET = QStringLiteral("AUD130_CAD_AT_RET");
inline const QString AUD_ENT105_AGRU_NCM2 = QStringLiteral("AUD_ENT105_AGRU_NCM2");
inline const QString AUD_ENT106_PASSOU_MVA = QStringLiteral("AUD_ENT106_PASSOU_MVA");
inline const QString AUD010_CXPAGTO = QStringLiteral("AUD010_CXPAGTO");
inline const QString AUD011_CXRECTO = QStringLiteral("AUD011_CXRECTO");
inline const QString AUD015_VENDASMENSAIS = QStringLiteral("AUD015_VENDASMENSAIS");
inline const QString AUD016_LIM_MENS_ANT = QStringLiteral("AUD016_LIM_MENS_ANT");
inline const QString AUD020_ESTQCAD = QStringLiteral("AUD020_ESTQCAD");
inline const QString AUD021_ESTQITENS = QStringLiteral("AUD021_ESTQITENS");
inline const QString AUD022_ESTQITENS_TMP = QStringLiteral("AUD022_ESTQITENS_TMP");
inline const QString AUD030_APUICMS = QStringLiteral("AUD030_APUICMS");
inline const QString AUD031_APUICMS_CAT = QStringLiteral("AUD031_APUICMS_CAT");
inline const QString AUD040_FORMASPGTOS = QStringLiteral("AUD040_FORMASPGTOS");
inline const QString AUD041_FORMASRCTOS = QStringLiteral("AUD041_FORMASRCTOS");
inline const QString AUD050_ECF_CAD = QStringLiteral("AUD050_ECF_CAD");
inline const QString AUD051_ECF_CUPONS = QStringLiteral("AUD051_ECF_CUPONS");
inline const QString AUD052_ECF_CUPONS_PROD = QStringLiteral("AUD052_ECF_CUPONS_PROD");
inline const QString AUD060_AI_NF = QStringLiteral("AUD060_AI_NF");
inline const QString AUD061_AI_NF_DEMONS = QStringLiteral("AUD061_AI_NF_DEMONS");
inline const QString AUD064_DN_EXP = QStringLiteral("AUD064_DN_EXP");
inline const QString AUD065_DN_EXP_DEMONS = QStringLiteral("AUD065_DN_EXP_DEMONS");
inline const QString AUD067_REDU_ANTPARC = QStringLiteral("AUD067_REDU_ANTPARC");
inline const QString AUD120_AI_NF = QStringLiteral("AUD120_AI_NF");
inline const QString AUD121_AI_NF_ANTPARC = QStringLiteral("AUD121_AI_NF_ANTPARC");
inline const QString AUD122_AI_NF_ANTTOT = QStringLiteral("AUD122_AI_NF_ANTTOT");
inline const QString AUD125_DE = QStringLiteral("AUD125_DE");
inline const QString AUD126_DE_ANTPARC = QStringLiteral("AUD126_DE_ANTPARC");
inline const QString AUD127_DE_ANTTOT = QStringLiteral("AUD127_DE_ANTTOT");
inline const QString AUD101_ANTDAE = QStringLiteral("AUD101_ANTDAE");
inline const QString AUD102_ANTDAE_NOTAS = QStringLiteral("AUD102_ANTDAE_NOTAS");
inline const QString AUD105_ANTGNRE = QStringLiteral("AUD105_ANTGNRE");
inline const QString AUD106_ANTGNRE_NOTAS = QStringLiteral("AUD106_ANTGNRE_NOTAS");
inline const QString AUD070_MONTA_PROF = QStringLiteral("AUD070_MONTA_PROF");
inline const QString AUD071_MATPR_PROF = QStringLiteral("AUD071_MATPR_PROF");
inline const QString AUD080_AIDF_CAD = QStringLiteral("AUD080_AIDF_CAD");
inline const QString AUD081_AIDF_DOC = QStringLiteral("AUD081_AIDF_DOC");
inline const QString AUD086_PROD_CONV_UNID = QStringLiteral("AUD086_PROD_CONV_UNID");

// NCM tables of the audit database
inline const QString NCM_1_VIGENCIA = QStringLiteral("NCM_1_VIGENCIA");
inline const QString NCM_2_SECAO = QStringLiteral("NCM_2_SECAO");
inline const QString NCM_3_CAPITULO = QStringLiteral("NCM_3_CAPITULO");
inline const QString NCM_4_POSICAO = QStringLiteral("NCM_4_POSICAO");
inline const QString NCM_5_SUBPOSICAO_1 = QStringLiteral("NCM_5_SUBPOSICAO_1");
inline const QString NCM_6_SUBPOSICAO_2 = QStringLiteral("NCM_6_SUBPOSICAO_2");
inline const QString NCM_7_ITEM = QStringLiteral("NCM_7_ITEM");

// ------------------------------------------------------- seed folder and files

// The program folder + "\PreencheTabelas" (not created here; see
// PastaPreencheTabelas). The program folder is known only once the
// application object exists, so the path is worked out when asked for.
QString DirPreencheTabelas();
// A seed file the fills read: `nome` in the folder `subpasta` of the program
// folder (empty: the program folder itself), found without regard to case.
// The program folder's own copy wins; when it has none, the copy installed
// beside the executable is used. When neither exists, the program folder's
// path is returned, so that a message names where the file belongs.
QString ArquivoSemente(const QString& subpasta, const QString& nome);
// The folder of the installed copies (empty: the executable's folder, the
// default); returns the previous setting. Tests name a folder without seeds.
QString DefinePastaSementesInstaladas(const QString& pasta);

// Read from the PreencheTabelas folder by the table-filling routines.
inline const QString ArqTabProcTipo = QStringLiteral("TabProcTipo.txt");
inline const QString ArqTabProcCateg = QStringLiteral("TabProcCateg.txt");
inline const QString ArqTabProcFormato = QStringLiteral("TabProcFormato.txt");
inline const QString ArqTabServidor = QStringLiteral("TabServidor.txt");
inline const QString ArqTabParecerTipo = QStringLiteral("TabParecerTipo.txt");
inline const QString ArqDocExigItens = QStringLiteral("DocExigItens.txt");
// The NCM tables file, read from the program folder itself.
inline const QString ArqNovoNcmTabelasCompleto = QStringLiteral("NOVO_NCM_TABELAS_COMPLETO.TXT");
inline const QString ArqAnexoICompleto = QStringLiteral("ANEXO_I_COMPLETO.TXT");
inline const QString ArqAnexoICompleto2 = QStringLiteral("ANEXO_I_COMPLETO_2.TXT");

// ------------------------------------------------------ shared global objects

// Revenue codes of the state payment documents counted as total and as
// partial anticipation, joined into "CODRECEITA IN( " + value + " )". Start
// values "1145,2183,1187" and "2175"; the company settings replace them.
extern QString ReceitasAntecTotal;
extern QString ReceitasAntecParcial;
// Start date of the anticipation by issue date (application parameter
// DataIniAPDataEmissao); empty until the user enters the application.
extern QString DataInicioAPEmissao;
// Colours of the screens of total and of partial anticipation (colour values
// of the settings, red in the low byte): yellow (65535) and lime (65280) at
// start, then those of the settings file (the main window restores them).
extern int CorTelaAntTotal;
extern int CorTelaAntParcial;
// PARAMETROS of the open audit database and of the application database.
extern TListaParamBrevanton ParametrosEmp;
extern TListaParamBrevanton ParametrosApl;
// CFOP conversion pairs "CFOP_ORIGEM=CFOP_DESTINO"; owned by the main window,
// null until it is built.
extern QStringList* ListaConverteCfop;
// Field separator of the '|'-separated NCM and MVA transfer files.
extern const QString SeparadorCampos;

// ------------------------------------------------------- version, balances

// "2.0009"
QString VersaoAplicacao();
// [IMPORTA_EMP_ZUF] EXERC_INI / EXERC_FIM of the given settings file (the
// program passes its one settings object).
void GravaIniExercIniZufEmp(ini::IniFile& ini, const QString& texto);
void GravaIniExercFimZufEmp(ini::IniFile& ini, const QString& texto);
// The same on the program's settings object IniAplicacao.
void GravaIniExercIniZufEmp(const QString& texto);
void GravaIniExercFimZufEmp(const QString& texto);
// Opening cash balance of the audit: group 4 of ParametrosEmp, in the
// parameter list's stored form (decimal comma, Rotinasgerais::LeValorGravado);
// 0 when empty. A stored value that is no such number raises
// Rotinasgerais::Erro naming the parameter. The setters change the list in
// memory only (it is written back when the audit closes). The opening ICMS
// credit balance is no parameter: it is the audit's configuration row
// (Tdmarquivos::SaldoCredorInicialIcms).
double SaldoInicialCaixa();
void GravaSaldoInicialCaixa(double valor);
// The same for an exact amount, stored in the general text form (1234.50 as
// "1234,5", -100.00 as "-100").
void GravaSaldoInicialCaixa(const fb::Decimal& valor);
// The name of the group-4 parameter that held the opening ICMS credit
// balance before it moved to the configuration row.
inline const QString ParamSaldoCredorInicialIcmsAntigo = QStringLiteral("SDO_CREDOR_INICIAL_ICMS");

// ---------------------------------------------- working folders, created when missing

using Rotinasgerais::PastaTextosSql;
QString PastaDadosPastas();
QString PastaDadosContribuinte(const QString& nome);
QString PastaReq(const QString& nome);
QString PastaDteParaEnviar();
QString PastaParaDteContribuinte(const QString& nome);
QString PastaPaf(const QString& nome, const QString& numero);
QString PastaPafContribuinte(const QString& nome, const QString& texto);
QString PastaDadosOrigensRequis();
QString PastaExportaEfd();
QString PastaPreencheTabelas();
QString PastaImagens();
// The taxpayer's name trimmed, cut to n characters, then only ASCII letters,
// digits and blanks.
QString NomeCurtoContribuinte(const QString& nome, int n);

// ------------------------------------------------ lists, texts, conversions

// The situations of an ICMS retained by the supplier, in the order of the
// situation list: the code stored (empty for the first entry, which chooses
// none, and for "APAGAR CAMPO", which clears the mark) and the caption.
struct SituacaoRetencao {
    const char* codigo;
    const char16_t* legenda;
};
extern const SituacaoRetencao SituacoesRetencao[6];
// The captions of SituacoesRetencao, in order.
void PreencheOpcoesDecisaoAntec(QStringList& lista);
void PreencheReceitasAntecTotal(QStringList& lista);
void PreencheReceitasAntecParcial(QStringList& lista);
// "1", "2", "3" only; any other text raises Rotinasgerais::Erro.
QString NomeTipoAiNf(const QString& tipo);
QString TextoRegimeApuracao(int regime);
QString TextoCompensacao(int n);
QString NomeArqCsvPagtosCaixa();
QString NomeArqCsvRecebimentosCaixa();
// The converted CFOP of ListaConverteCfop (names compared without regard to
// case); empty when there is none or the list does not exist yet.
QString CfopConvertido(const QString& cfop);
QString DataAccessParaSql(const QString& data);
QString SoDigitosEVirgula(const QString& texto);
QString SomenteAlfanumericos(const QString& texto);
QString RetiraCaractereFinal(const QString& texto, QChar c);
QString FormataNumero9Pontos(const QString& texto);
// True when the state registration, blanks around it aside, is 1 to 18
// digits: the only registrations under which service orders are looked for
// (an empty or lettered one has none).
bool InscricaoNumerica(const QString& inscricao);

// ------------------------------------------------------ grids, combos, messages

// 1 when the grid has marked rows (no question); otherwise asks twice and
// gives 2 for Yes-Yes (every row), 0 for a No.
int ConfirmaOperacaoGrade(ui::DBGrid* grade, const QString& pergunta);
void LimpaStringGrid(QTableWidget* grade);
void PreencheComboCamposDataSet(const fb::Query& dataset, QComboBox* combo, int indice);
void RotinaEmElaboracao();

}  // namespace Geralbrevanton

namespace AAQUI {

// Creates the file, holding its own path, when it does not exist; an
// existing file is left untouched.
void CriaArquivoVazioPdf(const QString& arquivo, bool avisaFalha);
// The dataset as a delimited text file: header of field names, one line per
// row, values unquoted but for one holding the delimiter, a quote or a line
// break, CR LF line ends (cp1252).
void ExportaCsvIbDelimit(const QString& arquivo, fb::Query& dataset, bool silencioso, const QString& delimitador);

}  // namespace AAQUI

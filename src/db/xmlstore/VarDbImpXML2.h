#pragma once

// Where the NF-e XML store lives and with which login it is opened, the names
// of its tables and views, and the installation's settings file of the store
// ("DllXmlNfeIni.txt" in the program folder).
//
// Every name below is a constant: it holds its value before any other object
// of the store or of the reader is built, so the note aggregate may copy it
// whenever it is constructed.

#include "ini/IniFile.h"

#include <QString>

class TIbTabFiscal;

// Names of the store's tables and views.
namespace TabXml {
inline constexpr char X000_0_IMPXML[] = "X000_0_IMPXML";
inline constexpr char X000_ARQXML[] = "X000_ARQXML";
inline constexpr char X000_ARQXML_2[] = "X000_ARQXML_2";
inline constexpr char X001_IDE[] = "X001_IDE";
inline constexpr char X002_NFREF[] = "X002_NFREF";
inline constexpr char X003_NFREF_NFE[] = "X003_NFREF_NFE";
inline constexpr char X004_NFREF_NF[] = "X004_NFREF_NF";
inline constexpr char X005_NFREF_NFP[] = "X005_NFREF_NFP";
inline constexpr char X006_NFREF_CTE[] = "X006_NFREF_CTE";
inline constexpr char X007_NFREF_ECF[] = "X007_NFREF_ECF";
inline constexpr char X010_EMIT[] = "X010_EMIT";
inline constexpr char X014_DEST[] = "X014_DEST";
inline constexpr char X018_AVULSA[] = "X018_AVULSA";
inline constexpr char X020_RETIRADA[] = "X020_RETIRADA";
inline constexpr char X022_ENTREGA[] = "X022_ENTREGA";
inline constexpr char X111_PROD[] = "X111_PROD";
inline constexpr char X112_PROD_DI[] = "X112_PROD_DI";
inline constexpr char X113_PROD_DI_ADI[] = "X113_PROD_DI_ADI";
inline constexpr char X114_PROD_VEICPROD[] = "X114_PROD_VEICPROD";
inline constexpr char X115_PROD_MED[] = "X115_PROD_MED";
inline constexpr char X116_PROD_ARMA[] = "X116_PROD_ARMA";
inline constexpr char X117_PROD_COMB[] = "X117_PROD_COMB";
inline constexpr char X118_PROD_COMB_CIDE[] = "X118_PROD_COMB_CIDE";
inline constexpr char X119_INFADPROD[] = "X119_INFADPROD";
inline constexpr char X150_DET_ICMS[] = "X150_DET_ICMS";
inline constexpr char X151_ICMS00[] = "X151_ICMS00";
inline constexpr char X152_ICMS10[] = "X152_ICMS10";
inline constexpr char X153_ICMS20[] = "X153_ICMS20";
inline constexpr char X154_ICMS30[] = "X154_ICMS30";
inline constexpr char X155_ICMS40[] = "X155_ICMS40";
inline constexpr char X156_ICMS51[] = "X156_ICMS51";
inline constexpr char X157_ICMS60[] = "X157_ICMS60";
inline constexpr char X158_ICMS70[] = "X158_ICMS70";
inline constexpr char X159_ICMS90[] = "X159_ICMS90";
inline constexpr char X160_ICMSPART[] = "X160_ICMSPART";
inline constexpr char X161_ICMSST[] = "X161_ICMSST";
inline constexpr char X171_ICMSSN101[] = "X171_ICMSSN101";
inline constexpr char X172_ICMSSN102[] = "X172_ICMSSN102";
inline constexpr char X173_ICMSSN201[] = "X173_ICMSSN201";
inline constexpr char X174_ICMSSN202[] = "X174_ICMSSN202";
inline constexpr char X175_ICMSSN500[] = "X175_ICMSSN500";
inline constexpr char X176_ICMSSN900[] = "X176_ICMSSN900";
inline constexpr char X180_IPI[] = "X180_IPI";
inline constexpr char X190_II[] = "X190_II";
inline constexpr char X201_ISSQN[] = "X201_ISSQN";
inline constexpr char X211_PISALIQ_QTDE_NT[] = "X211_PISALIQ_QTDE_NT";
inline constexpr char X212_PISOUTR[] = "X212_PISOUTR";
inline constexpr char X213_PISST[] = "X213_PISST";
inline constexpr char X221_COFINSAL_QTENT[] = "X221_COFINSAL_QTENT";
inline constexpr char X222_COFINSOUTR[] = "X222_COFINSOUTR";
inline constexpr char X223_COFINSST[] = "X223_COFINSST";
inline constexpr char X301_ICMSTOT[] = "X301_ICMSTOT";
inline constexpr char X304_ISSQNTOT[] = "X304_ISSQNTOT";
inline constexpr char X308_RETTRIB[] = "X308_RETTRIB";
inline constexpr char X312_TRANSP[] = "X312_TRANSP";
inline constexpr char X313_TRANSP_RETICMS[] = "X313_TRANSP_RETICMS";
inline constexpr char X314_TRANSP_REBOQUE[] = "X314_TRANSP_REBOQUE";
inline constexpr char X315_TRANSP_VOL[] = "X315_TRANSP_VOL";
inline constexpr char X316_TRANSP_VOL_LACRES[] = "X316_TRANSP_VOL_LACRES";
inline constexpr char X320_FATURAS[] = "X320_FATURAS";
inline constexpr char X330_INFADFISCO[] = "X330_INFADFISCO";
inline constexpr char X331_INFCPL[] = "X331_INFCPL";
inline constexpr char X332_OBSCONT[] = "X332_OBSCONT";
inline constexpr char X333_OBSFISCO[] = "X333_OBSFISCO";
inline constexpr char X321_DUPLICATAS[] = "X321_DUPLICATAS";
inline constexpr char X350_ERROSTAGS[] = "X350_ERROSTAGS";
inline constexpr char X360_XML_JA_IMPORT[] = "X360_XML_JA_IMPORT";
inline constexpr char X370_NAO_PREVISTOS[] = "X370_NAO_PREVISTOS";
// Authorisation events of the imported notes (cancellations among them).
inline constexpr char X380_EVENTOS[] = "X380_EVENTOS";
inline constexpr char X901_COMP_XML_ENCONT[] = "X901_COMP_XML_ENCONT";
inline constexpr char VIEW_TABNOTAS[] = "VIEW_TABNOTAS";
inline constexpr char VIEW_TABPRODS[] = "VIEW_TABPRODS";
inline constexpr char VIEW_ICMSPRODS[] = "VIEW_ICMSPRODS";
}  // namespace TabXml

// The store's location and login. The audit database module (while it
// prepares an audit) and the audit query module (before an NF-e import) copy
// the audit database's folder, file, server and login here; the store
// connection takes every opening parameter from it.
class TVarDbImpXML2 {
public:
    TVarDbImpXML2() { Limpa(); }

    void Limpa();
    // Ready when folder, file and user are filled. The server may be empty (a
    // local audit database, opened by the embedded engine) and so may the
    // password (the embedded engine does not check it). The answer is kept
    // in Ok.
    bool Pronta();
    QString Arquivo() const { return NomeArquivo; }
    // Folder and file joined with the native separator.
    QString PathCompleto() const;
    // Folder, file, server and login of the audit database, and the
    // exercise's year; TextoServico keeps its value.
    void ApontaParaAuditoria(TIbTabFiscal& auditoria, const QString& ano);

    bool Ok = false;
    QString Diretorio;
    QString NomeArquivo;
    QString Servidor;
    QString Usuario;
    QString Senha;
    QString Ano;
    QString TextoServico;
};

// The program's one store settings record.
extern TVarDbImpXML2 VarDbImpXML2;

// "DllXmlNfeIni.txt"
QString NomeArquivoIniDllXmlNfe();
// The installation's settings file of the store, in the program folder. It
// caches nothing, so every call sees what was written last.
ini::IniFile IniDllXmlNfe();

/*
 * Stores and recalls dialog folders and two screen colours in a settings object. The folder
 * routines are thin wrappers that pick a key and leave the work to grava and le, which share one
 * section. The colour routines use their own section and check values when reading, not when
 * writing. The overloads without a settings argument forward to the others with *IniAplicacao, so
 * that pointer must be set before they are called.
 */
#include "records/Geralbrevanton_2.h"

#include "common/Rotinasgerais.h"
#include "ini/IniFile.h"

#include "common/IniAplicacao.h"
#include "text/EscritorArquivo.h"

#include <QDir>

namespace {

const QString secao = QStringLiteral("DIRETORIOS");

// Strips trailing separators of both kinds, however many: "C:\NCM\\" becomes "C:\NCM". The size
// test keeps a lone "/" from becoming empty. When the code page check fails, the value stored
// earlier under the key stays as it was.
void grava(ini::IniFile& ini, const QString& chave, const QString& pasta) {
    QString p = pasta;
    while (p.size() > 1 && (p.endsWith(QLatin1Char('\\')) || p.endsWith(QLatin1Char('/')))) p.chop(1);
    // A folder the settings' code page cannot name is not remembered: the
    // next dialog opens where it would have anyway, and no "?" takes the
    // folder's place in the file. The routine that chose it goes on.
    if (!text::PrimeiroForaDaCodificacao(p, text::Codificacao::Cp1252).isEmpty()) return;
    ini.WriteString(secao, chave, p);
}

// The default is worked out before the key is read, so PastaExportaExcel runs even when a stored
// folder is then returned.
QString le(ini::IniFile& ini, const QString& chave) {
    const QString padrao = Rotinasgerais::PastaExportaExcel();
    return ini.ReadString(secao, chave, padrao);
}

}  // namespace

void GravaDirSalvaNcm(ini::IniFile& ini, const QString& pasta) { grava(ini, QStringLiteral("SALVA_NCM"), pasta); }
QString LeDirSalvaNcm(ini::IniFile& ini) { return le(ini, QStringLiteral("SALVA_NCM")); }
void GravaDirObtemNcm(ini::IniFile& ini, const QString& pasta) { grava(ini, QStringLiteral("OBTEM_NCM"), pasta); }
QString LeDirObtemNcm(ini::IniFile& ini) { return le(ini, QStringLiteral("OBTEM_NCM")); }
void GravaDirObtemMvaEmp(ini::IniFile& ini, const QString& pasta) { grava(ini, QStringLiteral("OBTEM_MVA_EMP"), pasta); }
QString LeDirObtemMvaEmp(ini::IniFile& ini) { return le(ini, QStringLiteral("OBTEM_MVA_EMP")); }
void GravaDirSalvaMvaEmp(ini::IniFile& ini, const QString& pasta) { grava(ini, QStringLiteral("SALVA_MVA_EMP"), pasta); }
QString LeDirSalvaMvaEmp(ini::IniFile& ini) { return le(ini, QStringLiteral("SALVA_MVA_EMP")); }
void GravaDirObtemMva(ini::IniFile& ini, const QString& pasta) { grava(ini, QStringLiteral("OBTEM_MVA"), pasta); }
QString LeDirObtemMva(ini::IniFile& ini) { return le(ini, QStringLiteral("OBTEM_MVA")); }
// Because of the shared key, saving an export folder also changes what LeDirObtemMva returns next,
// and the reverse.
void GravaDirExportaMvaApl(ini::IniFile& ini, const QString& pasta) { grava(ini, QStringLiteral("OBTEM_MVA"), pasta); }
QString LeDirExportaMvaApl(ini::IniFile& ini) { return le(ini, QStringLiteral("OBTEM_MVA")); }
void GravaDirObtemConjMva(ini::IniFile& ini, const QString& pasta) {
    grava(ini, QStringLiteral("OBTEM_CONJ_MVA"), pasta);
}
QString LeDirObtemConjMva(ini::IniFile& ini) { return le(ini, QStringLiteral("OBTEM_CONJ_MVA")); }

// Numbers are written without a range check. The start colours 0xFFFF and 0xFF00 are stored as
// "65535" and "65280".
void GravaIniConfigApl(ini::IniFile& ini, TConfigApl config) {
    ini.WriteString(QStringLiteral("CONFIG_APL"), QStringLiteral("COR_TELA_ANT_TOTAL"),
                    QString::number(config.CorTelaAntTotal));
    ini.WriteString(QStringLiteral("CONFIG_APL"), QStringLiteral("COR_TELA_ANT_PARCIAL"),
                    QString::number(config.CorTelaAntParcial));
}

TConfigApl LeIniConfigApl(ini::IniFile& ini) {
    // Begins with the start colours of the class; the lambda below overwrites one only with a
    // valid value.
    TConfigApl config;
    // This local le hides the folder reader of the same name within the function.
    auto le = [&ini](const char* chave, int& cor) {
        bool ok = false;
        // A missing key yields an empty text, which toInt rejects, so ok stays false. Parsing is
        // decimal: " 255 " is accepted after trimming, "0xFF" is not.
        const int n = ini.ReadString(QStringLiteral("CONFIG_APL"), QLatin1String(chave), QString()).trimmed().toInt(&ok);
        // The upper limit is 16777215, three full colour bytes; -1 and 16777216 both leave cor
        // untouched.
        if (ok && n >= 0 && n <= 0xFFFFFF) cor = n;
    };
    le("COR_TELA_ANT_TOTAL", config.CorTelaAntTotal);
    le("COR_TELA_ANT_PARCIAL", config.CorTelaAntParcial);
    return config;
}

// From here on, overload resolution picks the version by the settings argument, so these calls
// reach the two-argument forms and do not recurse.
void GravaDirSalvaNcm(const QString& pasta) { GravaDirSalvaNcm(*IniAplicacao, pasta); }
QString LeDirSalvaNcm() { return LeDirSalvaNcm(*IniAplicacao); }
void GravaDirObtemNcm(const QString& pasta) { GravaDirObtemNcm(*IniAplicacao, pasta); }
QString LeDirObtemNcm() { return LeDirObtemNcm(*IniAplicacao); }
void GravaDirObtemMvaEmp(const QString& pasta) { GravaDirObtemMvaEmp(*IniAplicacao, pasta); }
QString LeDirObtemMvaEmp() { return LeDirObtemMvaEmp(*IniAplicacao); }
void GravaDirSalvaMvaEmp(const QString& pasta) { GravaDirSalvaMvaEmp(*IniAplicacao, pasta); }
QString LeDirSalvaMvaEmp() { return LeDirSalvaMvaEmp(*IniAplicacao); }
void GravaDirObtemMva(const QString& pasta) { GravaDirObtemMva(*IniAplicacao, pasta); }
QString LeDirObtemMva() { return LeDirObtemMva(*IniAplicacao); }
void GravaDirExportaMvaApl(const QString& pasta) { GravaDirExportaMvaApl(*IniAplicacao, pasta); }
QString LeDirExportaMvaApl() { return LeDirExportaMvaApl(*IniAplicacao); }
void GravaDirObtemConjMva(const QString& pasta) { GravaDirObtemConjMva(*IniAplicacao, pasta); }
QString LeDirObtemConjMva() { return LeDirObtemConjMva(*IniAplicacao); }
void GravaIniConfigApl(TConfigApl config) { GravaIniConfigApl(*IniAplicacao, config); }

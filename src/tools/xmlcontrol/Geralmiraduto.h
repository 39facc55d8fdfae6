#pragma once

// The general module of Miraduto: the names of the control database's tables
// as program-wide constants, from which its queries and windows build their
// SQL texts, the SQL date literal of an NF-e date and the caption of the
// tool's message window.

#include <QString>
#include <QStringList>

namespace miraduto {

inline const QString NomeTabEmpresa = QStringLiteral("A01_EMPRESA");
inline const QString NomeTabEstab = QStringLiteral("A02_ESTAB");
inline const QString NomeTabPeriodo = QStringLiteral("A03_PERIODO");
inline const QString NomeTabChavesXml1 = QStringLiteral("A1_CHAVESXML_1");
inline const QString NomeTabChavesXml2 = QStringLiteral("A2_CHAVESXML_2");
inline const QString NomeTabTextoXml = QStringLiteral("A3_TEXTOXML");
inline const QString NomeTabTotChavesSefaz = QStringLiteral("A4_TOT_CHAVES_SEFAZ");
inline const QString NomeTabPlanSefazEnt = QStringLiteral("A131_PLAN_SEFAZ_ENT");
inline const QString NomeTabPlanSefazSai = QStringLiteral("A135_PLAN_SEFAZ_SAI");
inline const QString NomeTabTiposXmls = QStringLiteral("A101_TIPOS_XMLS");
// The store's name of the import hold taken by every run that fills the
// control file (the folder import, the type survey, the spreadsheets), so
// that two copies of the tool never fill it side by side.
inline const QString ReservaControle = QStringLiteral("MIRADUTO");
// The tables the runs under that hold write: what one that died may have
// left rows in.
inline QStringList TabelasReservaControle() {
    return {NomeTabChavesXml1,   NomeTabChavesXml2,   NomeTabTextoXml, NomeTabTotChavesSefaz,
            NomeTabPlanSefazEnt, NomeTabPlanSefazSai, NomeTabTiposXmls};
}
// The characters of a path the type survey records.
inline constexpr int LarguraNomeArqTiposXmls = 1000;

// The date of an NF-e (yyyy-mm-dd, alone or heading a date and time) as the
// SQL literal 'mm/dd/yyyy'. Nothing is validated: a short text gives short
// pieces ("" gives '//'); an apostrophe among the characters taken is
// doubled, so that no text read from a file can end the literal.
QString TrataDataXmlFirebird(const QString& data);

// A stored key as the name of a file written from it: anything but ASCII
// letters, digits, "_" and "-" becomes "_", so no key can lead the file out
// of its folder.
QString ChaveComoNomeArquivo(const QString& chave);

// The number of files matching the mask in the folder and every folder below
// it, each counted once: the tree as the tool walks it (links not followed,
// every readable folder entered, the mask in any letter case).
int ContaArquivosArvore(const QString& pasta, const QString& mascara = QStringLiteral("*.xml"));
// The folder and, depth first in name order, every folder below it, as the
// tool walks them.
QStringList PastasDaArvore(const QString& pasta);

// The caption of the tool's message window: the program's version text.
QString PegaTituloJanela();

}  // namespace miraduto

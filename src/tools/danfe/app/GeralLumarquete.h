#pragma once

// The DANFE printer's general routines and its current service. Every folder
// and database file name the printer uses comes from here, and the names
// agree with the main program's own rule (records/Geralbrevanton_4.h):
//
//   <program folder>/DADOS2/BREVANTON2.GDB                      application file
//   <program folder>/DADOS2/CNPJ2_<root, 9>/AUD<CNPJ, 14>_<year>.GDB  audit file
//
// The program folder is where the data is (BREVANTON_PASTA_APLICACAO, else
// the executable's folder); existing folders and files are found whatever
// the letter case of their names on disk.

#include <QString>

namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

namespace lumarquete {

// The program folder, ending with the path separator.
QString DiretorioAplicacao();
// DiretorioAplicacao + "DADOS2" (no separator at the end).
QString DiretorioDeDadosApl();
// The main program's application database: DADOS2 + "BREVANTON2.GDB".
QString NomeDbAplicacao();
// DADOS2 + "CNPJ2_" + the CNPJ text without its last six characters,
// left-padded with "0" to nine places: the folder of the company's audit files.
QString NomeDirDbEmp(const QString& cnpj);
// "AUD" + the CNPJ left-padded with "0" to 14 + "_" + Year(dtaini) + ".GDB".
QString NomeArqDbEmp(const QString& cnpj, const QString& dtaini);
// Whether the main program's executable ("Brevanton2", or "BREVANTON2.EXE",
// in any letter case) is in the folder of this program's own executable (or
// in the folder given).
bool JuntoAppBrevanton(const QString& pastaExecutavel = QString());
// The text with the fill character in front until it is `largura` long; a
// longer text is kept whole.
QString Padl(const QString& texto, int largura, QChar preenche);
// The year of a date text (dd/mm/yyyy); a text that is not a date shows
// "erro função Year( " + text + " ): " and gives -1.
int Year(const QString& data);
// Characters 24 and 25 of an infNFe Id (the access key's model digits);
// a shorter text gives what is there.
QString ObterModeloDaNota(const QString& id);
// Every column of the grid wider than `maximo` pixels is narrowed to it.
void LimitaTamanhoColunaDBGrid(ui::DBGrid* grade, int maximo);
// Hides the tab of every page.
void DesaparecerTabPageControl(ui::PageControl* paginas);

// The current service: what the user chose, as texts, for the whole process.
struct TInfServico {
    static QString cnpj;            // CNPJ of the establishment as the database gives it
    static QString dataini;         // start date of the fiscal year, dd/mm/yyyy
    static QString NomeEmpresa;
    static QString NomeEstab;
    static QString PeriodoDataIni;
    static QString PeriodoDataFim;

    static void InicializaTInfServico(const QString& cnpj, const QString& dataini);
    // Empties all six (at the end of the program).
    static void Limpa();
};

}  // namespace lumarquete

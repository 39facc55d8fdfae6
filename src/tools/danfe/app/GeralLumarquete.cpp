/*
 * Builds the database paths step by step, from the program folder to DADOS2 and on to a company's
 * folder, and holds the chosen service in static texts shared by the whole process.
 * LocalizaCaminho joins each step.
 */
#include "tools/danfe/app/GeralLumarquete.h"

#include "common/Rotinasgerais.h"
#include "common/Geralbrevanton_4.h"
#include "text/BrFormat.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lumarquete {

QString TInfServico::cnpj;
QString TInfServico::dataini;
QString TInfServico::NomeEmpresa;
QString TInfServico::NomeEstab;
QString TInfServico::PeriodoDataIni;
QString TInfServico::PeriodoDataFim;

// Sets only the two texts that locate the audit file; the window fills the other four.
void TInfServico::InicializaTInfServico(const QString& c, const QString& d) {
    cnpj = c;
    dataini = d;
}

void TInfServico::Limpa() {
    cnpj.clear();
    dataini.clear();
    NomeEmpresa.clear();
    NomeEstab.clear();
    PeriodoDataIni.clear();
    PeriodoDataFim.clear();
}

QString DiretorioAplicacao() { return Rotinasgerais::DiretorioAplicacao() + QDir::separator(); }

QString DiretorioDeDadosApl() { return LocalizaCaminho(DiretorioAplicacao(), QStringLiteral("DADOS2")); }

QString NomeDbAplicacao() { return LocalizaCaminho(DiretorioDeDadosApl(), QStringLiteral("BREVANTON2.GDB")); }

QString NomeDirDbEmp(const QString& cnpj) {
    // 12345678000195 loses its last six characters and is padded to CNPJ2_012345678. The max
    // matters for short texts: left() with a negative count would return the whole text, not an
    // empty root.
    const QString raiz = cnpj.left(std::max<qsizetype>(0, cnpj.size() - 6));
    return LocalizaCaminho(DiretorioDeDadosApl(), QStringLiteral("CNPJ2_") + Padl(raiz, 9, QLatin1Char('0')));
}

QString NomeArqDbEmp(const QString& cnpj, const QString& dtaini) {
    // 12345678000195 with 01/03/2020 gives AUD12345678000195_2020.GDB.
    return QStringLiteral("AUD") + Padl(cnpj, 14, QLatin1Char('0')) + QLatin1Char('_') + QString::number(Year(dtaini)) +
           QStringLiteral(".GDB");
}

bool JuntoAppBrevanton(const QString& pastaExecutavel) {
    // The executables are built into one folder, apart from the data.
    const QDir pasta(pastaExecutavel.isEmpty() ? QCoreApplication::applicationDirPath() : pastaExecutavel);
    // The folder is listed and compared name by name because a direct lookup would depend on
    // letter case on some file systems.
    const QStringList entradas = pasta.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entradas)
        if (e.compare(QLatin1String("Brevanton2"), Qt::CaseInsensitive) == 0 ||
            e.compare(QLatin1String("BREVANTON2.EXE"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Padl(const QString& texto, int largura, QChar preenche) {
    return Rotinasgerais::CompletaEsquerda(texto, largura, preenche);
}

int Year(const QString& data) {
    QDate d;
    if (text::TryStrToDate(data, d) && d.isValid()) return d.year();
    ui::ShowMessage(QStringLiteral("erro função Year( ") + data + QStringLiteral(" ): "));
    return -1;
}

// The Id is "NFe" plus the key, so index 23 skips three letters and the key's first twenty digits.
QString ObterModeloDaNota(const QString& id) { return id.mid(23, 2); }

void LimitaTamanhoColunaDBGrid(ui::DBGrid* grade, int maximo) { Rotinasgerais::LimitaLarguraColsDBGrid(grade, maximo); }

void DesaparecerTabPageControl(ui::PageControl* paginas) { Rotinasgerais::EscondeAbas(paginas); }

}  // namespace lumarquete

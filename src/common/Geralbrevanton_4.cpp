/*
 * Builds the path of an audit database in layers, each one resting on the one before: the data
 * root, DADOS2, the company's folder, then the file's name. Each layer below the root is looked up
 * by LocalizaCaminho, so a folder already on disk under another letter case is used instead of a
 * second one being made beside it. The criar flag is handed down the chain, so parents are created
 * before children; the database file itself is not created here. The settings below are shared by
 * these routines, and InicializaPastas resets them from the program's folder.
 */
#include "common/Geralbrevanton_4.h"
#include "common/RotinasgeraisArquivos.h"

#include "common/Rotinasgerais.h"
#include "common/TVarDb.h"

#include <QDir>
#include <QFileInfo>

bool DadosNaPastaAplicacao = true;
QString NomePastaRaiz = QStringLiteral("BREVANTON-3");
QString DrivePadrao = QStringLiteral("C");
QString DriveAplicacao = QStringLiteral("C");
QString DriveEmpresa = QStringLiteral("C");

namespace {

QString completaEsquerda(const QString& s, int n, QChar c) {
    return s.size() >= n ? s : QString(n - s.size(), c) + s;
}

// A folder already there is left as it is. mkpath also makes missing parents, and a failure is
// thrown, so a caller never goes on with a folder that does not exist.
void criaPasta(const QString& pasta) {
    if (QFileInfo(pasta).isDir()) return;
    if (!QDir().mkpath(pasta))
        throw std::runtime_error(("Não foi possível criar a pasta " + pasta + ": " + Rotinasgerais::MotivoFalhaPasta(pasta))
                                     .toStdString());
}

}  // namespace

void InicializaPastas() {
    DadosNaPastaAplicacao = true;
    NomePastaRaiz = QStringLiteral("BREVANTON-3");
    const QString letra = LetraDriveDe(Rotinasgerais::DiretorioAplicacao());
    DrivePadrao = letra;
    DriveAplicacao = letra;
    DriveEmpresa = letra;
    // The connection record of company databases takes its folder default now
    // that the program folder is known.
    VarDbEmp.Limpa();
}

QString LetraDriveDe(const QString& caminho) {
    if (caminho.size() >= 2 && caminho.at(1) == QLatin1Char(':') && caminho.at(0).isLetter())
        return caminho.left(1);
    return QStringLiteral("C");
}

QString LetraDrivePadrao() {
    if (DrivePadrao.size() > 1) DrivePadrao = DrivePadrao.left(1);
    return DrivePadrao;
}

QString RaizDoDrive(const QString& letra) {
#ifdef Q_OS_WIN
    return letra.left(1) + QStringLiteral(":\\");
#else
    Q_UNUSED(letra);
    return QDir::toNativeSeparators(QDir::homePath());
#endif
}

QString MontaCaminho(const QString& pasta, const QString& nome) {
    QString p = QDir::fromNativeSeparators(pasta);
    // Replaced by hand: off Windows, fromNativeSeparators leaves a backslash alone, and it would
    // become part of the file's name.
    QString n = QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (n.startsWith(QLatin1Char('/'))) n.remove(0, 1);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    // An empty folder gives the name alone, a relative path; the root "/" already ends in a
    // separator and gets no second one.
    if (p.isEmpty()) return QDir::toNativeSeparators(n);
    if (p == QStringLiteral("/")) return QDir::toNativeSeparators(p + n);
    return QDir::toNativeSeparators(p + QLatin1Char('/') + n);
}

QString LocalizaCaminho(const QString& pasta, const QString& nome) {
    const QString exato = MontaCaminho(pasta, nome);
    // The exact name wins, which matters on a disk where two entries may differ only in case.
    if (QFileInfo::exists(exato)) return exato;
    QString n = QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (n.startsWith(QLatin1Char('/'))) n.remove(0, 1);
    const QDir dir(QDir::fromNativeSeparators(pasta));
    if (dir.exists()) {
        // Entries of this one folder are compared whole, so a nome with a separator inside finds
        // no match here and comes back as joined.
        const QStringList entradas = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& e : entradas)
            if (e.compare(n, Qt::CaseInsensitive) == 0) return MontaCaminho(pasta, e);
    }
    return exato;
}

QString RaizDados() {
    if (DadosNaPastaAplicacao) return Rotinasgerais::DiretorioAplicacao();
    return LocalizaCaminho(RaizDoDrive(LetraDrivePadrao()), NomePastaRaiz);
}

QString PastaDados2(bool criar) {
    const QString pasta = LocalizaCaminho(RaizDados(), QStringLiteral("DADOS2"));
    if (criar) criaPasta(pasta);
    return pasta;
}

QString CnpjDigitos(const QString& cnpj) {
    QString r;
    for (QChar c : cnpj)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r += c;
    return r;
}

QString Cnpj14(const QString& cnpj) { return completaEsquerda(CnpjDigitos(cnpj), 14, QLatin1Char('0')); }

QString RaizCnpj(const QString& cnpj) {
    const QString d = Cnpj14(cnpj);
    // Cnpj14 gives at least fourteen digits, so the cut is never negative: "12.345.678/0001-95"
    // gives 12345678, and RaizCnpj9 makes it 012345678.
    return d.left(d.size() - 6);
}

QString RaizCnpj9(const QString& cnpj) { return completaEsquerda(RaizCnpj(cnpj), 9, QLatin1Char('0')); }

QString PastaEmpresaCnpj(const QString& cnpj, bool criar) {
    const QString pasta = LocalizaCaminho(PastaDados2(criar), QStringLiteral("CNPJ2_") + RaizCnpj9(cnpj));
    if (criar) criaPasta(pasta);
    return pasta;
}

QString NomeArquivoAud(const QString& cnpj, const QString& ano) {
    return QStringLiteral("AUD") + Cnpj14(cnpj) + QLatin1Char('_') + ano + QStringLiteral(".GDB");
}

QString CaminhoArquivoAud(const QString& cnpj, const QString& ano, bool criar) {
    return LocalizaCaminho(PastaEmpresaCnpj(cnpj, criar), NomeArquivoAud(cnpj, ano));
}

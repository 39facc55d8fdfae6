/*
 * Gives the SINTEGRA import tests a throwaway audit database, ways to feed it files and ways to
 * read it back. The constructor copies the model database into a temporary folder and, unless told
 * not to, opens the store on it. The import helpers chain from text lines to bytes to a file on
 * disk, and the last of them runs the import in the calling thread. The SQL helpers use
 * connections of their own, so they see what a run has committed and none of its pending work.
 */
#include "SintegraImportFixture.h"

#include "LojaSintegraNoBanco.h"
#include "ModelosBanco.h"
#include "fb/Query.h"
#include "imports/sintegra/TVarDbImpSinte.h"

#include "text/Cp1252.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in QString's own
// namespace, the global one.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]"; }

// Contagens reports in this order, 60M before 60A, and expected lists in the tests must follow it.
const QStringList kTabelasImportadas = {"TIPO10", "TIPO11", "TIPO50", "TIPO51", "TIPO53", "TIPO54", "TIPO55",
                                        "TIPO60M", "TIPO60A", "TIPO60R", "TIPO74", "TIPO75", "TIPO90", "TIPONAOPREV"};

LojaSintegra::LojaSintegra(const QString& cnpj, const QString& ano, bool abre) {
    arquivo = QStringLiteral("AUD%1_%2.GDB").arg(cnpj, ano);
    if (!CopiaAuditoriaModelo(pasta.path(), arquivo)) throw std::runtime_error("modelo da auditoria indisponível");
    params.databaseName = pasta.file(arquivo);
    params.user = QStringLiteral("SYSDBA");
    params.password = QStringLiteral("masterkey");
    if (abre) AbreLoja();
}

void LojaSintegra::AbreLoja() {
    fb::Database db;
    testsupport::CriaLojaSintegra(db, pasta.path(), arquivo);
    db.Close();
}

// Writes to the shared VarDbImpSinte, not to this object. The CNPJ and year given may differ from
// those in the file name.
void LojaSintegra::ApontaModulo(const QString& cnpj, const QString& ano) const {
    VarDbImpSinte.Limpa();
    VarDbImpSinte.Diretorio = pasta.path();
    VarDbImpSinte.Arquivo = arquivo;
    VarDbImpSinte.Usuario = QStringLiteral("SYSDBA");
    VarDbImpSinte.Senha = QStringLiteral("masterkey");
    VarDbImpSinte.Cnpj = cnpj;
    VarDbImpSinte.Exercicio = ano;
}

void LojaSintegra::Sql(const QString& sql) {
    fb::Database db(params);
    db.Open();
    db.ExecuteImmediate(sql);
    db.DefaultTransaction().Commit();
    db.Close();
}

QStringList LojaSintegra::Coluna(const QString& sql) {
    QStringList r;
    fb::Database db(params);
    db.Open();
    {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        // CHAR columns come padded with blanks, hence the trimming; NULL gets a text of its own so
        // that it differs from an empty value.
        for (; !q.Eof(); q.Next()) r << (q.Fields(0).IsNull() ? QStringLiteral("<null>") : q.Fields(0).AsString().trimmed());
        q.Close();
    }
    db.DefaultTransaction().Commit();
    db.Close();
    return r;
}

// A query without rows gives "<sem linha>", which cannot be mistaken for a NULL.
QString LojaSintegra::Valor(const QString& sql) { return Coluna(sql).value(0, QStringLiteral("<sem linha>")); }

int LojaSintegra::Conta(const QString& tabela) { return Valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt(); }

QStringList LojaSintegra::Contagens() {
    QStringList r;
    for (const QString& t : kTabelasImportadas)
        if (const int n = Conta(t)) r << QStringLiteral("%1=%2").arg(t).arg(n);
    return r;
}

QByteArray BytesSintegra(const QStringList& linhas) {
    QByteArray b;
    // The encoding is chosen line by line, so one file can mix both. An empty list gives an empty
    // file.
    for (const QString& l : linhas) b += (text::Cp1252::canEncode(l) ? text::Cp1252::encode(l) : l.toUtf8()) + "\r\n";
    return b;
}

QStringList LinhasDosBytes(const QByteArray& bytes) {
    QStringList l;
    LinhasSintegra linhas(bytes);
    QString linha;
    while (linhas.Proxima(linha)) l << linha;
    return l;
}

ExameSintegra ExameDosBytes(const QByteArray& bytes) {
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return ExaminaSintegra(b);
}

ResultadoSintegra LojaSintegra::Importa(const QStringList& linhas, const QString& cnpj, const QString& ano, bool limpa,
                                        bool substitui, const std::function<void(ImportacaoSintegra&)>& ajusta) {
    return ImportaBytes(BytesSintegra(linhas), cnpj, ano, limpa, substitui, ajusta);
}

ResultadoSintegra LojaSintegra::ImportaBytes(const QByteArray& bytes, const QString& cnpj, const QString& ano, bool limpa,
                                             bool substitui, const std::function<void(ImportacaoSintegra&)>& ajusta) {
    const QString caminho = pasta.file(QStringLiteral("SINTEGRA.TXT"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("arquivo SINTEGRA do teste não gravado");
    // Closing writes out what is buffered before the import opens the same file.
    f.close();
    return ImportaArquivo(caminho, cnpj, ano, limpa, substitui, ajusta);
}

ResultadoSintegra LojaSintegra::ImportaArquivo(const QString& caminho, const QString& cnpj, const QString& ano, bool limpa,
                                               bool substitui, const std::function<void(ImportacaoSintegra&)>& ajusta) {
    ImportacaoSintegra imp(params, caminho);
    imp.Cnpj = cnpj;
    imp.Exercicio = ano;
    imp.Limpa = limpa;
    imp.Substitui = substitui;
    // Runs after the other settings, so a test can override them or hook into the run before it
    // starts.
    if (ajusta) ajusta(imp);
    imp.Executa();
    return imp.Resultado;
}

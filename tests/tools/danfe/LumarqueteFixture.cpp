/*
 * Builds a temporary folder of Firebird databases for the window tests and reads their contents
 * back for comparison. The constructor copies the application model and inserts its rows, then
 * copies one audit model per CNPJ and year and fills it with texts. A folder or copy that fails
 * ends it early, so the ready flag is set only after the last step. Each helper opens a connection
 * of its own, commits and closes it, so the fixture holds no file open when a test starts.
 */
#include "LumarqueteFixture.h"

#include "ModelosBanco.h"
#include "fb/Catalog.h"
#include "fb/Query.h"

#include <QDir>

// Single bytes 0x80 and 0xE9 followed by ASCII are not valid UTF-8, so a text that was decoded and
// encoded again on its way out of the blob would no longer equal this one.
const QByteArray LumarqueteFixture::kTexto7001 = QByteArray("<nfeProc><NFe>pre\x80o \xE9 7001</NFe></nfeProc>");

namespace {

fb::ConnectParams parametros(const QString& arquivo) {
    fb::ConnectParams p;
    p.databaseName = arquivo;
    p.password = QStringLiteral("masterkey");
    return p;
}

// One INSERT is run again for each pair, in the order given and in one transaction. That order
// matters: the table browser test expects the rows back as stored.
void textos(const QString& arquivo, const std::vector<std::pair<int, QByteArray>>& linhas) {
    fb::Database db(parametros(arquivo));
    db.Open();
    fb::Query q(db);
    q.setSql(QStringLiteral("INSERT INTO X000_ARQXML_2 (CODIGONFE, NFE_XMLNS, INFNFE_ID, INFNFE_VERSAO, TEXTO_XML, "
                            "CODIGOIMP, CONTROLE) VALUES (:C, 'http://www.portalfiscal.inf.br/nfe', :ID, '4.00', :T, 1, 0)"));
    for (const auto& [codigo, texto] : linhas) {
        q.ParamByName(QStringLiteral("C")).setAsInteger(codigo);
        q.ParamByName(QStringLiteral("ID")).setAsString(QStringLiteral("NFe%1").arg(codigo));
        q.ParamByName(QStringLiteral("T")).setAsBlob(texto);
        q.ExecSQL();
    }
    db.DefaultTransaction().Commit();
    db.Close();
}

}  // namespace

LumarqueteFixture::LumarqueteFixture() {
    const QString dados = QDir(programa_.path()).filePath(QStringLiteral("DADOS2"));
    // A folder is CNPJ2_0 plus the first eight CNPJ digits: 12345678000195 gives CNPJ2_012345678.
    // mkpath also makes DADOS2 itself, which the copy below writes into.
    if (!QDir().mkpath(dados + QStringLiteral("/CNPJ2_012345678")) || !QDir().mkpath(dados + QStringLiteral("/CNPJ2_001234567")))
        return;
    if (!CopiaAplicacaoModelo(dados, QStringLiteral("BREVANTON2.GDB"))) return;
    // Period 101 goes in before 100, so a year list read in code order differs from one read in
    // stored order.
    Executa(ArquivoAplicacao(),
            {
                // Names in the other order than the codes, for the title-click order.
                QStringLiteral("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (1, 'ZETA COMERCIO LTDA', 'ZETA', 111)"),
                QStringLiteral("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (2, 'ALFA DISTRIBUIDORA SA', 'ALFA', 222)"),
                QStringLiteral("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_UF) VALUES (10, 1, 'ZETA MATRIZ', 1110, 12345678000195, 'SP')"),
                QStringLiteral("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_UF) VALUES (11, 1, 'ZETA FILIAL', 1111, 12345678000276, 'SP')"),
                QStringLiteral("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_UF) VALUES (20, 2, 'ALFA UNICA', 2220, 1234567000195, 'RJ')"),
                QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES (101, 10, 'EXERCICIO 2020', '2020-01-01', '2020-12-31')"),
                QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES (100, 10, 'EXERCICIO 2019', '2019-01-01', '2019-12-31')"),
                QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES (200, 20, 'EXERCICIO 2020', '2020-01-01', '2020-12-31')"),
            });
    // The CNPJ here keeps its 14 digits, leading zero included, because it becomes part of the
    // file name; the establishment row holds the same number as 1234567000195.
    struct Auditoria {
        const char* pasta;
        const char* cnpj;
        int ano;
        std::vector<std::pair<int, QByteArray>> textos;
    } auditorias[] = {
        {"CNPJ2_012345678", "12345678000195", 2019, {{1901, "<NFe>1901</NFe>"}}},
        {"CNPJ2_012345678", "12345678000195", 2020, {{2002, "<NFe>2002</NFe>"}, {2001, "<NFe>2001</NFe>"}}},
        {"CNPJ2_001234567", "01234567000195", 2020, {{7001, kTexto7001}}},
    };
    for (const Auditoria& a : auditorias) {
        const QString pasta = dados + QLatin1Char('/') + QString::fromLatin1(a.pasta);
        const QString nome = QStringLiteral("AUD%1_%2.GDB").arg(QString::fromLatin1(a.cnpj)).arg(a.ano);
        if (!CopiaAuditoriaXmlModelo(pasta, nome)) return;
        textos(pasta + QLatin1Char('/') + nome, a.textos);
    }
    // Runs after the loop because the 2020 file is made there. The row gives the imported files
    // page something to list.
    Executa(ArquivoAuditoria(QStringLiteral("12345678000195"), 2020),
            {QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, PATHARQ, NOMEARQ, CODIGOIMP) VALUES (2001, '/xml/2020/', "
                            "'nota2001.xml', 1)")});
    pronto_ = true;
}

QString LumarqueteFixture::ArquivoAplicacao() const {
    return QDir(programa_.path()).filePath(QStringLiteral("DADOS2/BREVANTON2.GDB"));
}

// Needs the CNPJ with all 14 digits: "01234567000195" and 2020 give
// CNPJ2_001234567/AUD01234567000195_2020.GDB, while a text without the zero would name another
// folder. The path is composed without looking for the file.
QString LumarqueteFixture::ArquivoAuditoria(const QString& cnpj14, int ano) const {
    return QDir(programa_.path())
        .filePath(QStringLiteral("DADOS2/CNPJ2_0%1/AUD%2_%3.GDB").arg(cnpj14.left(8)).arg(cnpj14).arg(ano));
}

void LumarqueteFixture::Executa(const QString& arquivo, const QStringList& comandos) {
    fb::Database db(parametros(arquivo));
    db.Open();
    for (const QString& c : comandos) db.ExecuteImmediate(c);
    db.DefaultTransaction().Commit();
    db.Close();
}

// The map holds row counts and generator values, not the contents of rows. Table names go into the
// SELECT unquoted, so they must be plain identifiers.
std::map<QString, qint64> LumarqueteFixture::Retrato(const QString& arquivo) {
    std::map<QString, qint64> r;
    fb::Database db(parametros(arquivo));
    db.Open();
    for (const QString& t : fb::catalog::TableNames(db)) {
        fb::Query q(db);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + t);
        q.Open();
        r[t] = q.Fields(0).AsInt64();
    }
    // The "GEN " prefix keeps a generator from overwriting the count of a table with the same
    // name.
    for (const QString& g : fb::catalog::GeneratorNames(db)) r[QStringLiteral("GEN ") + g] = fb::catalog::GeneratorValue(db, g);
    db.DefaultTransaction().Commit();
    db.Close();
    return r;
}

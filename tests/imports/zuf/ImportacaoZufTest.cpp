// The ZUF import run on a real application database: a hand-made extract
// of forty lines read as one batch (rows per table, the raw lines with their
// numbers, the listing and the summary), the already-imported check, and the
// runs that must leave nothing behind (a cancel, a header that cannot be
// stored, the files of other formats).
#include "AplicacaoTeste.h"
#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"
#include "GravacaoQueFalha.h"
#include "CorpusSupport.h"
#include "common/ReservaImportacao.h"
#include "common/Rotinasgerais.h"
#include "db/schema/Adaptacao.h"
#include "fb/Catalog.h"
#include "imports/zuf/ImportacaoZuf.h"
#include "text/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <map>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>

namespace {

class ImportaZuf : public Aplicacao {
protected:
    fb::ConnectParams Params() const { return apl.params(); }

    // The fixture extract copied into the test's folder.
    QString Extrato(const QString& nome = QStringLiteral("zuf/importacao_extrato.txt")) {
        const QString destino = pasta.file(QFileInfo(nome).fileName());
        QFile::remove(destino);
        EXPECT_TRUE(QFile::copy(testsupport::fixturePath(nome), destino));
        return destino;
    }
    // The import tables' keys, as the application's opening makes them,
    // then whatever a test adds on that connection.
    void CriaChaves(const std::function<void(fb::Database&)>& depois = {}) {
        fb::Database db(Params());
        db.Open();
        fb::Query cmd(db, &db.DefaultTransaction());
        fb::Query qr(db, &db.DefaultTransaction());
        adaptacao::Alvo a{db, db.DefaultTransaction(), cmd, qr};
        ASSERT_EQ(adaptacao::CriaChavesDasImportacoes(a), QStringList());
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        if (depois) depois(db);
        db.Close();
    }
    // A file of the given lines (CR LF ends) in the test's folder.
    QString Arquivo(const QString& nome, const QStringList& linhas) {
        const QString destino = pasta.file(nome);
        QFile f(destino);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(linhas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        return destino;
    }

    struct Execucao {
        ResumoImportacaoZuf resumo;
        QStringList lista;
        QStringList memo;
        int avisos = 0;
    };
    Execucao Importa(const QString& arquivo, int cancelaNaLinha = 0) {
        Execucao e;
        ImportacaoZuf run(Params(), arquivo);
        run.PastaResumo = programa.path();
        QObject::connect(&run, &ImportacaoZuf::LinhasListadas, [&](const QStringList& l, const QStringList& m, int) {
            e.lista << l;
            e.memo << m;
            ++e.avisos;
        });
        if (cancelaNaLinha > 0)
            run.AoLerLinha = [&](int n) {
                if (n == cancelaNaLinha) run.Interrompe = true;
            };
        run.Executa();
        e.resumo = run.Resumo;
        // The run committed on its own attachment: a new snapshot sees it.
        apl.DefaultTransaction().Commit();
        apl.DefaultTransaction().StartTransaction();
        return e;
    }
    int Conta(const QString& tabela, const QString& filtro = {}) {
        return Valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela +
                     (filtro.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filtro))
            .toInt();
    }
    // The rows of every table the run writes, per table.
    std::map<QString, int> Contagens() {
        std::map<QString, int> r;
        for (const char* t : {"ZUF00_CADIMPORTA", "ZUF01_ID_ARQ_ZUF", "ZUF_XX999_NAOIMP", "ZUF_CONTADOR",
                              "ZUF_EDITALCONTRIB", "ZUF_DAE"})
            r[QString::fromLatin1(t)] = Conta(QString::fromLatin1(t));
        return r;
    }
    QStringList Coluna(const QString& sql) {
        fb::Query q(apl, &apl.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) r << (q.Fields(0).IsNull() ? QStringLiteral("<null>") : q.Fields(0).AsString());
        return r;
    }
    std::map<QString, int> Vazio() const {
        return {{QStringLiteral("ZUF00_CADIMPORTA"), 0}, {QStringLiteral("ZUF01_ID_ARQ_ZUF"), 0},
                {QStringLiteral("ZUF_XX999_NAOIMP"), 0}, {QStringLiteral("ZUF_CONTADOR"), 0},
                {QStringLiteral("ZUF_EDITALCONTRIB"), 0}, {QStringLiteral("ZUF_DAE"), 0}};
    }
    QString IdJaImportado(const QString& identidade) { return dm.Zuf_IdArqZufJaImportado(identidade); }
};

// ------------------------------------------------------------ one whole file

TEST_F(ImportaZuf, TheFortyLineExtractGivesItsRowsRawLinesListingAndSummary) {
    const QString arquivo = Extrato();
    const Execucao e = Importa(arquivo);
    const ResumoImportacaoZuf& r = e.resumo;
    ASSERT_TRUE(r.gravada) << r.falha.toStdString();
    EXPECT_FALSE(r.interrompida);

    // Lines 5 (empty), 25 (3000), 26 (blanks), 34 (02012) and 35 (2010)
    // are skipped; the other 35 are accepted.
    EXPECT_EQ(r.linhasLidas, 40);
    EXPECT_EQ(r.linhasPuladas, 5);
    EXPECT_EQ(r.linhasAceitas, 35);
    EXPECT_EQ(r.linhasListadas, 9);
    EXPECT_EQ(r.cabecalhos, 1);
    // Raw lines: not read 12, 13, 15 to 18, 28, 31 to 33, 40; the writer
    // that stores nothing, 20; the failing DAE, 23.
    EXPECT_EQ(r.brutasNaoLidas, 11);
    EXPECT_EQ(r.brutasSemGravacao, 1);
    EXPECT_EQ(r.brutasFalhaGravador, 1);
    ASSERT_EQ(r.falhasGravador.size(), 1);
    EXPECT_EQ(r.falhasGravador[0].numeroLinha, 23);
    EXPECT_EQ(r.falhasGravador[0].codigo, QStringLiteral("2722"));
    EXPECT_TRUE(r.falhasGravador[0].mensagem.contains(QStringLiteral("'NAO NUMERO' não é um número")))
        << r.falhasGravador[0].mensagem.toStdString();
    // The summary logs the DAE writer's own failure text, not the bare message.
    EXPECT_TRUE(r.falhasGravador[0].mensagem.startsWith(QStringLiteral("erro rotina TFrImportaZufApl::AtribuiDae")))
        << r.falhasGravador[0].mensagem.toStdString();
    EXPECT_TRUE(TextoResumoImportacaoZuf(r).contains(QStringLiteral("linha 23 (2722): erro rotina TFrImportaZufApl::AtribuiDae")))
        << TextoResumoImportacaoZuf(r).toStdString();

    const std::map<QString, int> linhas = {{QStringLiteral("ZUF00_CADIMPORTA"), 1},
                                           {QStringLiteral("ZUF01_ID_ARQ_ZUF"), 1},
                                           {QStringLiteral("ZUF_XX999_NAOIMP"), 13},
                                           {QStringLiteral("ZUF_CONTADOR"), 1},
                                           {QStringLiteral("ZUF_EDITALCONTRIB"), 4}};
    EXPECT_EQ(r.linhasPorTabela, linhas);
    std::map<QString, int> noBanco = linhas;
    noBanco[QStringLiteral("ZUF_DAE")] = 0;
    EXPECT_EQ(Contagens(), noBanco);

    // Every row carries the batch's code.
    const QString lote = QString::number(r.lote);
    EXPECT_EQ(Valor(QStringLiteral("SELECT CODIGO FROM ZUF00_CADIMPORTA")), lote);
    for (const char* t : {"ZUF01_ID_ARQ_ZUF", "ZUF_XX999_NAOIMP", "ZUF_CONTADOR", "ZUF_EDITALCONTRIB"})
        EXPECT_EQ(Conta(QString::fromLatin1(t), QStringLiteral("CODIGOIMP <> ") + lote), 0) << t;
    EXPECT_EQ(Valor(QStringLiteral("SELECT DESCRICAO || '|' || OBS FROM ZUF00_CADIMPORTA")),
              QStringLiteral("descrição a ser implementada|sem observações"));

    EXPECT_EQ(Coluna(QStringLiteral("SELECT NUMLINHA FROM ZUF_XX999_NAOIMP ORDER BY CODIGO")),
              QStringList({"12", "13", "15", "16", "17", "18", "20", "23", "28", "31", "32", "33", "40"}));
    // Double quotes gone, apostrophes blank, the line end kept.
    EXPECT_EQ(Coluna(QStringLiteral("SELECT TEXTO FROM ZUF_XX999_NAOIMP WHERE NUMLINHA IN (12, 13, 20) "
                                    "ORDER BY NUMLINHA")),
              QStringList({"2092,A,B\n", "2092,C D,E\n", "2062,Z1\n"}));
    // The 6,000-character line is kept whole: "2102," and 5,991 letters.
    EXPECT_EQ(Valor(QStringLiteral("SELECT TEXTO FROM ZUF_XX999_NAOIMP WHERE NUMLINHA = 28")),
              QStringLiteral("2102,") + QString(5991, QLatin1Char('A')) + QLatin1Char('\n'));

    EXPECT_EQ(Valor(QStringLiteral("SELECT REG || '|' || DESCRICAO || '|' || CAMPO_ID || '|' || CAMPO01 || '|' || "
                                   "CAMPO17 FROM ZUF01_ID_ARQ_ZUF")),
              QStringLiteral("1000|ARQUIVO TESTE|ZUF-0001|A1|B8"));
    EXPECT_EQ(Coluna(QStringLiteral("SELECT INSCRICAO || '|' || MOTIVO FROM ZUF_EDITALCONTRIB ORDER BY INSCRICAO")),
              QStringList({"101|MOTIVO A", "102|O BRIEN", "103|MOTIVO C", "104|MOTIVO D"}));

    EXPECT_EQ(e.lista, QStringList({"1000,\"ARQUIVO TESTE\",ZUF-0001,A1,A2,A3,A4,A5,A6,A7,A8,A9,B1,B2,B3,B4,B5,B6,B7,B8",
                                    "2021,CONTADORES", "2071,EDITAIS", "2091,HABILITACAO --> não proc",
                                    "2061,ESPECIAIS --> não proc", "2721,DAE", "2101,TITULARES --> não proc",
                                    "2011,CONTRIBUINTES", "2481,PAGAMENTOS --> não proc"}));
    EXPECT_EQ(e.memo, QStringList({"1000,ARQUIVO TESTE", "2021,CONTADORES", "2071,EDITAIS", "2091,HABILITACAO",
                                   "2061,ESPECIAIS", "2721,DAE", "2101,TITULARES", "2011,CONTRIBUINTES",
                                   "2481,PAGAMENTOS"}));
    // Gathered: far fewer reports than lines, however fast the machine.
    EXPECT_LT(e.avisos, 40);

    // The summary file, named after the batch, under the program folder.
    ASSERT_FALSE(r.arquivoResumo.isEmpty());
    EXPECT_EQ(QFileInfo(r.arquivoResumo).fileName(), QStringLiteral("IMPORTA_ZUF_LOTE_") + lote + QStringLiteral(".txt"));
    EXPECT_EQ(QFileInfo(r.arquivoResumo).absolutePath(), QFileInfo(programa.path()).absoluteFilePath());
    QFile resumo(r.arquivoResumo);
    ASSERT_TRUE(resumo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(resumo.readAll());
    for (const QString& trecho : {QStringLiteral("linhas lidas: 40\r\n"), QStringLiteral("  ZUF_XX999_NAOIMP: 13\r\n"),
                                  QStringLiteral("  não lidas pela importação: 11\r\n"),
                                  QStringLiteral("    linha 23 (2722): "),
                                  QStringLiteral("  de rotina que nada grava: 1\r\n")})
        EXPECT_TRUE(texto.contains(trecho)) << trecho.toStdString() << "\n" << texto.toStdString();
}

namespace {

// The line ends an extract is written with: one for every line, or LF, CR
// and CR LF taking turns (a CR never followed by an empty line ended by LF,
// which would read as one CR LF).
struct FinsDeLinhaZuf {
    const char* nome;
    QList<QByteArray> fins;
};

const FinsDeLinhaZuf kFinsZuf[] = {
    {"cr", {"\r"}},
    {"lf", {"\n"}},
    // The empty fifth line ends in LF after a CR LF: an LF then a CR would
    // be one line end, LF CR, and the empty line would go.
    {"mistura", {"\r\n", "\n", "\r"}},
};

class ImportaZufFins : public ImportaZuf, public ::testing::WithParamInterface<FinsDeLinhaZuf> {};

}  // namespace

// The forty-line extract under every line end: the same rows and raw lines
// as with CR LF, no line kept inside another's text; then the extract with
// CR LF is the same file, known as imported.
TEST_P(ImportaZufFins, TheExtractStoresTheSameRowsWhateverEndsItsLines) {
    QFile f(testsupport::fixturePath(QStringLiteral("zuf/importacao_extrato.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = f.readAll().split('\n');
    if (!linhas.isEmpty() && linhas.back().isEmpty()) linhas.removeLast();
    ASSERT_EQ(linhas.size(), 40);
    QByteArray texto;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QByteArray l = linhas.at(i);
        if (l.endsWith('\r')) l.chop(1);
        texto += l + GetParam().fins.at(i % GetParam().fins.size());
    }
    const QString arquivo = pasta.file(QStringLiteral("fins.txt"));
    {
        QFile g(arquivo);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(texto);
    }
    const Execucao e = Importa(arquivo);
    const ResumoImportacaoZuf& r = e.resumo;
    ASSERT_TRUE(r.gravada) << r.falha.toStdString();
    EXPECT_EQ(r.linhasLidas, 40);
    EXPECT_EQ(r.linhasAceitas, 35);
    const std::map<QString, int> esperadas = {{QStringLiteral("ZUF00_CADIMPORTA"), 1},
                                              {QStringLiteral("ZUF01_ID_ARQ_ZUF"), 1},
                                              {QStringLiteral("ZUF_XX999_NAOIMP"), 13},
                                              {QStringLiteral("ZUF_CONTADOR"), 1},
                                              {QStringLiteral("ZUF_EDITALCONTRIB"), 4},
                                              {QStringLiteral("ZUF_DAE"), 0}};
    EXPECT_EQ(Contagens(), esperadas);
    EXPECT_EQ(Coluna(QStringLiteral("SELECT NUMLINHA FROM ZUF_XX999_NAOIMP ORDER BY CODIGO")),
              QStringList({"12", "13", "15", "16", "17", "18", "20", "23", "28", "31", "32", "33", "40"}));
    EXPECT_EQ(Coluna(QStringLiteral("SELECT TEXTO FROM ZUF_XX999_NAOIMP WHERE NUMLINHA IN (12, 13, 20) "
                                    "ORDER BY NUMLINHA")),
              QStringList({"2092,A,B\n", "2092,C D,E\n", "2062,Z1\n"}));
    EXPECT_EQ(Conta(QStringLiteral("ZUF_XX999_NAOIMP"), QStringLiteral("POSITION(ASCII_CHAR(13) IN TEXTO) > 0")), 0);
    EXPECT_EQ(Coluna(QStringLiteral("SELECT INSCRICAO || '|' || MOTIVO FROM ZUF_EDITALCONTRIB ORDER BY INSCRICAO")),
              QStringList({"101|MOTIVO A", "102|O BRIEN", "103|MOTIVO C", "104|MOTIVO D"}));
}

INSTANTIATE_TEST_SUITE_P(Fins, ImportaZufFins, ::testing::ValuesIn(kFinsZuf),
                         [](const auto& info) { return std::string(info.param.nome); });

// ------------------------------------------------------------ already imported

// A summary the folder refuses: the rows stored as from any run, the
// failure kept with the file's name for the window to say, no file named as
// written and nothing left in the folder.
TEST_F(ImportaZuf, ASummaryTheFolderRefusesIsSaidAndTheRunStaysStored) {
    const QString arquivo = Extrato();
    const QString saida = programa.file(QStringLiteral("resumos"));
    ASSERT_TRUE(QDir().mkpath(saida));
    ImportacaoZuf run(Params(), arquivo);
    run.PastaResumo = saida;
    {
        gravacaoquefalha::PastaQueRecusa recusa(saida);
        run.Executa();
    }
    const ResumoImportacaoZuf& r = run.Resumo;
    ASSERT_TRUE(r.gravada) << r.falha.toStdString();
    EXPECT_TRUE(r.arquivoResumo.isEmpty()) << r.arquivoResumo.toStdString();
    EXPECT_TRUE(r.falhaResumo.startsWith(QStringLiteral("Não foi possível gravar o arquivo ") +
                                         QDir::toNativeSeparators(saida + QStringLiteral("/IMPORTA_ZUF_LOTE_"))))
        << r.falhaResumo.toStdString();
    EXPECT_TRUE(gravacaoquefalha::NomesNaPasta(saida).isEmpty()) << gravacaoquefalha::NomesNaPasta(saida).join(' ').toStdString();
    apl.DefaultTransaction().Commit();
    apl.DefaultTransaction().StartTransaction();
    EXPECT_EQ(Conta(QStringLiteral("ZUF_EDITALCONTRIB")), 4);
}

// The summary on a full disk (its file a link to /dev/full): the failure
// kept with the file's name and the reason, the link left as it was.
TEST_F(ImportaZuf, ASummaryOnAFullDiskIsSaidAndTheRunStaysStored) {
    const QString arquivo = Extrato();
    const QString saida = programa.file(QStringLiteral("resumos"));
    ASSERT_TRUE(QDir().mkpath(saida));
    // The first batch of the store.
    const QString resumo = QDir(saida).filePath(QStringLiteral("IMPORTA_ZUF_LOTE_1.txt"));
    ASSERT_TRUE(gravacaoquefalha::LigaAoDiscoCheio(resumo));
    ImportacaoZuf run(Params(), arquivo);
    run.PastaResumo = saida;
    run.Executa();
    const ResumoImportacaoZuf& r = run.Resumo;
    ASSERT_TRUE(r.gravada) << r.falha.toStdString();
    ASSERT_EQ(r.lote, 1);
    EXPECT_TRUE(r.arquivoResumo.isEmpty()) << r.arquivoResumo.toStdString();
    EXPECT_EQ(r.falhaResumo, QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(resumo) +
                                 QStringLiteral(": o disco está cheio"));
    EXPECT_TRUE(gravacaoquefalha::AindaLigadoAoDiscoCheio(resumo));
    EXPECT_EQ(gravacaoquefalha::NomesNaPasta(saida), QStringList{QStringLiteral("IMPORTA_ZUF_LOTE_1.txt")});
}

// What the batch went in with but the user must be told: the extract cut
// inside a table (its end line never comes), a byte 0 that ends a line's
// text, lines written in UTF-8 (read as UTF-8, their accents whole).
TEST_F(ImportaZuf, ACutFileANulByteAndUtf8LinesAreNamedInTheSummary) {
    QFile f(testsupport::fixturePath(QStringLiteral("zuf/importacao_extrato.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> inteiras = f.readAll().split('\n');
    struct Caso {
        const char* nome;
        std::function<void(QList<QByteArray>&)> muda;
        QStringList avisos;
    };
    const Caso casos[] = {
        {"the whole file", [](QList<QByteArray>&) {}, {}},
        {"cut inside the EDITAIS table", [](QList<QByteArray>& l) { l = l.mid(0, 8); },
         {QStringLiteral("o arquivo termina antes da linha de fim (2079) da tabela edital_contribuinte iniciada na "
                         "linha 6: o arquivo pode estar cortado")}},
        {"a byte 0 in line 7", [](QList<QByteArray>& l) { l[6].replace("MOTIVO A", QByteArray("MOTIVO\0A", 9)); },
         {QStringLiteral("linha 7: byte nulo; o texto da linha depois dele não foi lido")}},
        {"line 7 in UTF-8", [](QList<QByteArray>& l) { l[6].replace("MOTIVO A", QString::fromUtf8("AÇÃO").toUtf8()); },
         {QStringLiteral("linha 7: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas como "
                         "UTF-8")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        apl.ExecuteImmediate(QStringLiteral("DELETE FROM ZUF_EDITALCONTRIB"));
        apl.ExecuteImmediate(QStringLiteral("DELETE FROM ZUF01_ID_ARQ_ZUF"));
        apl.DefaultTransaction().CommitRetaining();
        QList<QByteArray> linhas = inteiras;
        c.muda(linhas);
        const QString arquivo = pasta.file(QStringLiteral("extrato.txt"));
        QFile g(arquivo);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(linhas.join('\n'));
        g.close();
        const ResumoImportacaoZuf r = Importa(arquivo).resumo;
        ASSERT_TRUE(r.gravada) << r.falha.toStdString();
        EXPECT_EQ(r.avisos, c.avisos);
        for (const QString& a : c.avisos)
            EXPECT_TRUE(TextoResumoImportacaoZuf(r).contains(QStringLiteral("\natenção: ") + a))
                << TextoResumoImportacaoZuf(r).toStdString();
    }
    // The UTF-8 line's accents as the file meant them.
    EXPECT_EQ(Coluna(QStringLiteral("SELECT MOTIVO FROM ZUF_EDITALCONTRIB WHERE INSCRICAO = 101")),
              QStringList{QString::fromUtf8("AÇÃO")});
}

// A file whose last line has no end says so in the summary and in the
// summary's file, with the line's number, whatever ends its other lines; the
// line is taken as any line is (cut inside its quote, it still goes in as it
// reads).
TEST_F(ImportaZuf, ALastLineWithoutItsEndIsNamedInTheSummaryAndItsFile) {
    QFile f(testsupport::fixturePath(QStringLiteral("zuf/importacao_extrato.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = f.readAll().split('\n');
    if (!linhas.isEmpty() && linhas.back().isEmpty()) linhas.removeLast();
    ASSERT_EQ(linhas.size(), 40);
    for (QByteArray& l : linhas)
        if (l.endsWith('\r')) l.chop(1);
    ASSERT_EQ(linhas.back(), QByteArray("\"2999\",\"FIM99\""));
    linhas.removeLast();
    const QString aviso = QStringLiteral("linha 40: última linha sem fim de linha: o arquivo pode estar cortado");
    const struct {
        const char* nome;
        QByteArray fim;
        QByteArray ultima;
        bool semFim;
        const char* texto;  // of line 40 as stored with the lines not imported
    } casos[] = {
        {"cut inside its quote, CR LF", "\r\n", "\"2999\",\"FI", true, "2999,FI"},
        {"whole, LF", "\n", "\"2999\",\"FIM99\"", true, "2999,FIM99"},
        {"whole, CR", "\r", "\"2999\",\"FIM99\"", true, "2999,FIM99"},
        {"ended", "\r\n", "\"2999\",\"FIM99\"\r\n", false, "2999,FIM99\n"},
        {"blanks without an end after it", "\r\n", "\"2999\",\"FIM99\"\r\n \t", false, "2999,FIM99\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        apl.ExecuteImmediate(QStringLiteral("DELETE FROM ZUF01_ID_ARQ_ZUF"));
        apl.DefaultTransaction().CommitRetaining();
        QByteArray bytes;
        for (const QByteArray& l : linhas) bytes += l + c.fim;
        bytes += c.ultima;
        const QString arquivo = pasta.file(QStringLiteral("extrato.txt"));
        QFile g(arquivo);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(bytes);
        g.close();
        const ResumoImportacaoZuf r = Importa(arquivo).resumo;
        ASSERT_TRUE(r.gravada) << r.falha.toStdString();
        const QString resumo = TextoResumoImportacaoZuf(r);
        EXPECT_EQ(resumo.contains(QStringLiteral("\natenção: ") + aviso + QLatin1Char('\n')), c.semFim) << resumo.toStdString();
        EXPECT_FALSE(resumo.contains(QStringLiteral("linha 41")));
        QFile arquivoResumo(QDir::fromNativeSeparators(r.arquivoResumo));
        ASSERT_TRUE(arquivoResumo.open(QIODevice::ReadOnly)) << r.arquivoResumo.toStdString();
        EXPECT_EQ(text::Cp1252::decode(arquivoResumo.readAll()).contains(aviso), c.semFim);
        EXPECT_EQ(Coluna(QStringLiteral("SELECT TEXTO FROM ZUF_XX999_NAOIMP WHERE NUMLINHA = 40 AND CODIGOIMP = ") +
                         QString::number(r.lote)),
                  QStringList{QString::fromLatin1(c.texto)});
    }
}

TEST_F(ImportaZuf, TheSameFileAgainIsNamedOnceWithItsIdentityAndAFileWithoutOneIsWarned) {
    const QString arquivo = Extrato();
    auto consulta = [this](const QString& id) { return IdJaImportado(id); };

    VerificacaoZuf antes = VerificaZufJaImportado(arquivo, consulta);
    EXPECT_FALSE(antes.JaImportado());
    EXPECT_FALSE(antes.SemIdentificacao());
    EXPECT_EQ(antes.identidades, QStringList({"ZUF-0001"}));

    ASSERT_TRUE(Importa(arquivo).resumo.gravada);
    const VerificacaoZuf depois = VerificaZufJaImportado(arquivo, consulta);
    EXPECT_EQ(depois.importadas, QStringList({"ZUF-0001"}));
    EXPECT_EQ(MensagemZufJaImportado(arquivo, depois.importadas),
              QStringLiteral("arquivo zuf \n(") + arquivo + QStringLiteral(")\n já foi importado\n\nZUF-0001"));
    // The run itself asks again and stores nothing a second time.
    const std::map<QString, int> umaVez = Contagens();
    const Execucao denovo = Importa(arquivo);
    EXPECT_FALSE(denovo.resumo.gravada);
    EXPECT_EQ(denovo.resumo.falha, QStringLiteral("arquivo já importado: ZUF-0001"));
    EXPECT_EQ(Contagens(), umaVez);

    // Two headers, both stored, one message naming both; an empty identity
    // matches nothing and is flagged.
    const QString cabecalho =
        QStringLiteral("\"1000\",\"D\",\"%1\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\","
                       "\"12\",\"13\",\"14\",\"15\",\"16\",\"17\"");
    const QString dois = Arquivo(QStringLiteral("dois.txt"), {cabecalho.arg(QStringLiteral("ID-A")),
                                                             cabecalho.arg(QStringLiteral("ID-B"))});
    ASSERT_TRUE(Importa(dois).resumo.gravada);
    const QString tres = Arquivo(QStringLiteral("tres.txt"), {cabecalho.arg(QStringLiteral("ID-B")),
                                                             cabecalho.arg(QStringLiteral("  ")),
                                                             cabecalho.arg(QStringLiteral("ID-A"))});
    const VerificacaoZuf v = VerificaZufJaImportado(tres, consulta);
    EXPECT_EQ(v.importadas, QStringList({"ID-B", "ID-A"}));
    EXPECT_TRUE(v.identidadeVazia);
    EXPECT_TRUE(v.SemIdentificacao());
    EXPECT_TRUE(MensagemZufJaImportado(tres, v.importadas).endsWith(QStringLiteral("\n\nID-B\nID-A")));

    // A file without header is never recognised.
    const QString semCabecalho = Arquivo(QStringLiteral("sem.txt"), {QStringLiteral("\"2071\",\"E\"")});
    const VerificacaoZuf s = VerificaZufJaImportado(semCabecalho, consulta);
    EXPECT_FALSE(s.JaImportado());
    EXPECT_TRUE(s.SemIdentificacao());

    const VerificacaoZuf ausente = VerificaZufJaImportado(pasta.file(QStringLiteral("nao_existe.txt")), consulta);
    EXPECT_TRUE(ausente.naoAberto);
    EXPECT_FALSE(ausente.JaImportado());
}

// A character the database cannot hold (in the file, its name and its
// folder's name) is stored as "?", every line goes in, the summary names the
// line, the column and the characters, and the file is known again.
TEST_F(ImportaZuf, CharactersTheStoreCannotHoldGoInAsQuestionMarksNamedInTheSummaryAndTheFileIsKnownAgain) {
    QFile f(testsupport::fixturePath(QStringLiteral("zuf/importacao_extrato.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = f.readAll().split('\n');
    const auto troca = [&](int linha, const char* de, const QString& para) {
        ASSERT_TRUE(linhas[linha - 1].contains(de)) << linha;
        linhas[linha - 1].replace(de, para.toUtf8());
    };
    // The identity of the header, a stored field of a writer and a raw line.
    troca(1, "ZUF-0001", QStringLiteral("ZUF-Ω001"));
    troca(7, "MOTIVO A", QStringLiteral("MOTIVO Ω≥\U0001F600 A"));
    troca(13, "\"E\"", QStringLiteral("\"E≥\""));
    // A text too long for its column: the line is kept raw, and its
    // character named there only.
    troca(9, "ED-3", QStringLiteral("ED-3 Ω ") + QString(30, u'X'));
    const QString pastaOmega = pasta.file(QStringLiteral("pasta Ω"));
    ASSERT_TRUE(QDir().mkpath(pastaOmega));
    const QString arquivo = QDir(pastaOmega).filePath(QStringLiteral("extrato Ω.txt"));
    QFile g(arquivo);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(linhas.join('\n'));
    g.close();

    // A run stopped after line 13 stored nothing, and names nothing.
    const ResumoImportacaoZuf parada = Importa(arquivo, 14).resumo;
    ASSERT_TRUE(parada.interrompida);
    EXPECT_TRUE(parada.trocas.Vazio());
    EXPECT_FALSE(TextoResumoImportacaoZuf(parada).contains(QStringLiteral("como \"?\""))) << TextoResumoImportacaoZuf(parada).toStdString();
    EXPECT_EQ(Contagens(), Vazio());

    const ResumoImportacaoZuf r = Importa(arquivo).resumo;
    ASSERT_TRUE(r.gravada) << r.falha.toStdString();
    // Every line as in the whole fixture.
    EXPECT_EQ(r.linhasLidas, 40);
    EXPECT_EQ(r.linhasAceitas, 35);
    EXPECT_EQ(r.brutasFalhaGravador, 2);
    ASSERT_EQ(r.falhasGravador.size(), 2);
    EXPECT_EQ(r.falhasGravador[0].numeroLinha, 9);
    EXPECT_TRUE(r.falhasGravador[0].mensagem.contains(
        QStringLiteral("ZUF_EDITALCONTRIB.EDITAL: texto de 37 caracteres, a coluna guarda 30")))
        << r.falhasGravador[0].mensagem.toStdString();
    const std::map<QString, int> esperadas = {{QStringLiteral("ZUF00_CADIMPORTA"), 1}, {QStringLiteral("ZUF01_ID_ARQ_ZUF"), 1},
                                              {QStringLiteral("ZUF_XX999_NAOIMP"), 14}, {QStringLiteral("ZUF_CONTADOR"), 1},
                                              {QStringLiteral("ZUF_EDITALCONTRIB"), 3}, {QStringLiteral("ZUF_DAE"), 0}};
    EXPECT_EQ(Contagens(), esperadas);
    // Each character one "?", the rest of the text as it came.
    EXPECT_EQ(Valor(QStringLiteral("SELECT CAMPO_ID FROM ZUF01_ID_ARQ_ZUF")), QStringLiteral("ZUF-?001"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT MOTIVO FROM ZUF_EDITALCONTRIB WHERE INSCRICAO = 101")), QStringLiteral("MOTIVO ??? A"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT TEXTO FROM ZUF_XX999_NAOIMP WHERE NUMLINHA = 13")), QStringLiteral("2092,C D,E?\n"));

    const QStringList trocas{
        QStringLiteral("linha 1, campo ZUF01_ID_ARQ_ZUF.CAMPO_ID: \"Ω\" gravado como \"?\""),
        QStringLiteral("linha 7, campo ZUF_EDITALCONTRIB.MOTIVO: \"Ω\", \"≥\", \"\U0001F600\" gravados como \"?\""),
        QStringLiteral("linha 9, campo ZUF_XX999_NAOIMP.TEXTO: \"Ω\" gravado como \"?\""),
        QStringLiteral("linha 13, campo ZUF_XX999_NAOIMP.TEXTO: \"≥\" gravado como \"?\""),
    };
    EXPECT_EQ(r.trocas.Avisos(), trocas);
    // The summary the window shows and the file it writes name them under
    // the file's name.
    const QString texto = TextoResumoImportacaoZuf(r);
    EXPECT_TRUE(texto.contains(arquivo + QStringLiteral(": caracteres que o banco de dados não guarda, gravados como \"?\":\n"))) << texto.toStdString();
    for (const QString& t : trocas) EXPECT_TRUE(texto.contains(QStringLiteral("\n  ") + t + QLatin1Char('\n'))) << t.toStdString();
    QFile resumo(r.arquivoResumo);
    ASSERT_TRUE(resumo.open(QIODevice::ReadOnly));
    const QByteArray bytes = resumo.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), QString(texto).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));

    // Again: the identity is found as the store holds it, and nothing more
    // is stored.
    const VerificacaoZuf v = VerificaZufJaImportado(arquivo, [this](const QString& id) { return IdJaImportado(id); });
    EXPECT_EQ(v.importadas, QStringList{QStringLiteral("ZUF-Ω001")});
    const ResumoImportacaoZuf denovo = Importa(arquivo).resumo;
    EXPECT_FALSE(denovo.gravada);
    EXPECT_EQ(denovo.falha, QStringLiteral("arquivo já importado: ZUF-Ω001"));
    EXPECT_TRUE(denovo.trocas.Vazio());
    EXPECT_EQ(Contagens(), esperadas);
}

// ------------------------------------------------------------ nothing stays

TEST_F(ImportaZuf, ACancelOrAHeaderThatCannotBeStoredLeavesNothing) {
    // The valid header of the fixture, and two it cannot store.
    const QString bom = QStringLiteral(
        "\"1000\",\"D\",\"ID-X\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\","
        "\"14\",\"15\",\"16\",\"17\"");
    QString curto = bom;
    curto.chop(QStringLiteral(",\"17\"").size());
    QString largo = bom;
    largo.replace(QStringLiteral("\"1\""), QStringLiteral("\"ABCDEF\""));
    struct Caso {
        const char* nome;
        QStringList linhas;
        QString falha;  // part of the failure
    };
    const QStringList antes = {QStringLiteral("\"2071\",\"EDITAIS\""),
                               QStringLiteral("\"2072\",\"101\",\"ED-1\",\"2026-01-05\",\"M\""),
                               QStringLiteral("\"2092\",\"A\"")};
    const std::vector<Caso> casos = {
        {"header of 19 fields", QStringList(antes) << curto, QStringLiteral("19 campos")},
        {"header field of 6 characters", QStringList(antes) << largo, QStringLiteral("CAMPO01")},
    };
    for (const Caso& c : casos) {
        const Execucao e = Importa(Arquivo(QStringLiteral("cabecalho.txt"), c.linhas));
        EXPECT_FALSE(e.resumo.gravada) << c.nome;
        EXPECT_TRUE(e.resumo.falha.contains(c.falha)) << c.nome << ": " << e.resumo.falha.toStdString();
        EXPECT_TRUE(e.resumo.linhasPorTabela.empty()) << c.nome;
        EXPECT_TRUE(e.resumo.arquivoResumo.isEmpty()) << c.nome;
        EXPECT_EQ(Contagens(), Vazio()) << c.nome;
        EXPECT_TRUE(TextoResumoImportacaoZuf(e.resumo).contains(QStringLiteral("nada foi gravado"))) << c.nome;
    }

    // Cancelled before line 20 is handled: the nineteen lines before it,
    // header and rows included, are undone.
    const Execucao e = Importa(Extrato(), 20);
    EXPECT_TRUE(e.resumo.interrompida);
    EXPECT_FALSE(e.resumo.gravada);
    EXPECT_EQ(e.resumo.linhasLidas, 20);
    EXPECT_EQ(Contagens(), Vazio());
    EXPECT_TRUE(TextoResumoImportacaoZuf(e.resumo).contains(QStringLiteral("importação interrompida")));

    // And the same file, whole, imports afterwards.
    EXPECT_TRUE(Importa(Extrato()).resumo.gravada);
    EXPECT_EQ(Conta(QStringLiteral("ZUF00_CADIMPORTA")), 1);
}

// "Cancela" of the waiting window stops the cleanup a killed run left owed:
// the run reads no line and stores nothing, its summary says why, the
// window is down, and the dead run's mark stays for the next run, which
// cleans up and stores the file.
TEST_F(ImportaZuf, TheCleanupOfAKilledRunIsCancelledFromTheWaitingWindowAndStaysOwed) {
    testsupport::MarcaImportacaoMorta(Params(), QStringLiteral("ZUF"));
    const QString cancelada = ReservaImportacao::TextoLimpezaCancelada();
    testsupport::CancelaNaJanelaAguarde aguarde;
    {
        SCOPED_TRACE("the import whose cleanup is cancelled");
        const Execucao e = Importa(Extrato());
        ASSERT_TRUE(aguarde.Pressionado()) << "the waiting window offered no Cancela";
        EXPECT_TRUE(aguarde.Dito().contains(QStringLiteral("arquivo MORTO.TXT"))) << aguarde.Dito().toStdString();
        EXPECT_FALSE(aguarde.janela.isVisible());
        EXPECT_FALSE(e.resumo.gravada);
        EXPECT_FALSE(e.resumo.interrompida);
        EXPECT_EQ(e.resumo.falha.toStdString(), cancelada.toStdString());
        EXPECT_EQ(e.resumo.linhasLidas, 0);
        EXPECT_TRUE(e.resumo.arquivoResumo.isEmpty());
        const QString resumo = TextoResumoImportacaoZuf(e.resumo);
        EXPECT_TRUE(resumo.contains(QStringLiteral("importação desfeita, nada foi gravado: ") + cancelada))
            << resumo.toStdString();
        EXPECT_EQ(Contagens(), Vazio());
        EXPECT_EQ(testsupport::MarcasEmCurso(Params()).toStdString(), "ZUF: arquivo MORTO.TXT");
    }
    {
        SCOPED_TRACE("the next import");
        const Execucao depois = Importa(Extrato());
        EXPECT_TRUE(depois.resumo.gravada) << depois.resumo.falha.toStdString();
        EXPECT_EQ(Conta(QStringLiteral("ZUF00_CADIMPORTA")), 1);
        EXPECT_FALSE(aguarde.janela.isVisible());
        // What the window said of the cleanup stays in the summary.
        const QString resumo = TextoResumoImportacaoZuf(depois.resumo);
        EXPECT_TRUE(resumo.contains(QStringLiteral("\nantes da importação: limpando o que a importação interrompida "
                                                   "deixou (arquivo MORTO.TXT")))
            << resumo.toStdString();
        EXPECT_EQ(testsupport::MarcasEmCurso(Params()).toStdString(), "");
    }
}

// After a run killed while holding the store, a write kept open with a
// retaining commit on the files' table never holds the next run up: it
// stores the extract, its summary says the table was left unread, and its
// rows go in on an attachment that passes the killed run's rows over
// instead of cleaning them.
TEST_F(ImportaZuf, TheImportEndsAfterAKilledRunWhileAWriteIsKeptOpen) {
    const testsupport::ColetaDaGravacao coleta(Params(), QStringLiteral("ZUF_CONTADOR"));
    testsupport::MarcaImportacaoMorta(Params(), QStringLiteral("ZUF"));
    testsupport::GravacaoAberta gravacao(Params(), false, QString());
    ASSERT_TRUE(gravacao.Abre(
        QStringLiteral("EXECUTE BLOCK AS BEGIN INSERT INTO ZUF00_CADIMPORTA (CODIGO, DESCRICAO) VALUES (-1, 'digitado'); "
                       "INSERT INTO ZUF01_ID_ARQ_ZUF (CODIGO, CODIGOIMP) VALUES (-1, -1); "
                       "DELETE FROM ZUF01_ID_ARQ_ZUF WHERE CODIGO = -1; DELETE FROM ZUF00_CADIMPORTA WHERE CODIGO = -1; END")));
    const QString arquivo = Extrato();
    Execucao e;
    EXPECT_TRUE(testsupport::TerminaSemEsperarAGravacao([&] { e = Importa(arquivo); }, gravacao))
        << "the run waits on the open write";
    gravacao.Termina();
    EXPECT_TRUE(e.resumo.gravada) << e.resumo.falha.toStdString();
    EXPECT_EQ(Conta(QStringLiteral("ZUF00_CADIMPORTA")), 1);
    const QString resumo = TextoResumoImportacaoZuf(e.resumo);
    EXPECT_TRUE(
        resumo.contains(QStringLiteral("\nantes da importação: ZUF01_ID_ARQ_ZUF: outra gravação aberta nesta tabela")))
        << resumo.toStdString();
    // The accountants went in on one attachment, one that passes dead rows over.
    EXPECT_EQ(coleta.Vistas(), QStringList{coleta.Vista(QStringLiteral("0"))}) << coleta.Vistas().join(u' ').toStdString();
}

// While another connection keeps the extract's identification stored and
// not committed, the run's header waits for it a second at a time: a cancel
// ends the run within two seconds, the summary names the holder, and
// nothing of the run is stored.
TEST_F(ImportaZuf, ACancelWhileTheHeaderWaitsForAnotherConnectionsOpenWriteEndsWithinTwoSecondsNamingTheHolder) {
    ASSERT_NO_FATAL_FAILURE(CriaChaves());
    testsupport::GravacaoPorConfirmar gravacao(Params(), false, QString());
    ASSERT_TRUE(gravacao.Abre(QStringLiteral(
        "EXECUTE BLOCK AS BEGIN INSERT INTO ZUF00_CADIMPORTA (CODIGO, DESCRICAO) VALUES (-1, 'digitado'); "
        "INSERT INTO ZUF01_ID_ARQ_ZUF (CODIGO, CODIGOIMP, CAMPO_ID) VALUES (-1, -1, 'ZUF-0001'); END")));
    ImportacaoZuf run(Params(), Extrato());
    run.PastaResumo = programa.path();
    QElapsedTimer relogio;
    relogio.start();
    std::atomic<qint64> cancelada{-1};
    // The cancel comes from the window's thread once the header has waited.
    auto cancela = std::async(std::launch::async, [&] {
        QThread::msleep(2500);
        cancelada = relogio.elapsed();
        run.Interrompe = true;
    });
    auto fim = std::async(std::launch::async, [&] {
        run.Executa();
        return relogio.elapsed();
    });
    const bool terminou = fim.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!terminou) gravacao.Termina(false);
    const qint64 terminada = fim.get();
    cancela.get();
    ASSERT_TRUE(terminou) << "the run waits on the other connection's open write";
    EXPECT_LT(terminada - cancelada.load(), 2000);
    EXPECT_TRUE(run.Resumo.interrompida) << TextoResumoImportacaoZuf(run.Resumo).toStdString();
    EXPECT_FALSE(run.Resumo.gravada);
    const QString resumo = TextoResumoImportacaoZuf(run.Resumo);
    EXPECT_TRUE(resumo.contains(QStringLiteral("importação interrompida: nada foi gravado"))) << resumo.toStdString();
    EXPECT_TRUE(resumo.contains(QStringLiteral("gravação cancelada enquanto esperava: outro programa gravou em "
                                               "ZUF01_ID_ARQ_ZUF e ainda não terminou: ") +
                                testsupport::DetentorDestePrograma()))
        << resumo.toStdString();
    gravacao.Termina(false);
    apl.DefaultTransaction().Commit();
    apl.DefaultTransaction().StartTransaction();
    EXPECT_EQ(Conta(QStringLiteral("ZUF00_CADIMPORTA")), 0);
    EXPECT_EQ(Conta(QStringLiteral("ZUF01_ID_ARQ_ZUF")), 0);
}

// A "não" to the wait's question, while another connection keeps the key
// a keyed row takes stored and not committed, fails the whole run: nothing
// of the file is stored, the rows after it neither, and the failure names
// the holder.
TEST_F(ImportaZuf, ANoToTheWaitsQuestionStoresNothingOfTheFile) {
    ASSERT_NO_FATAL_FAILURE(CriaChaves([](fb::Database& db) {
        // A key another connection's row can hold up the run's on.
        db.ExecuteImmediate(QStringLiteral("CREATE UNIQUE INDEX UQ_TESTE_I01_ID ON I01_AUTO_PARCETO (ID)"));
        db.DefaultTransaction().Commit();
    }));
    // A header, a keyed row the wait holds up, and one after it.
    const QString arquivo = Arquivo(QStringLiteral("espera.txt"),
                                    {QStringLiteral("\"1000\",\"ARQUIVO TESTE\",\"ZUF-0002\",\"A1\",\"A2\",\"A3\",\"A4\",\"A5\",\"A6\","
                                                    "\"A7\",\"A8\",\"A9\",\"B1\",\"B2\",\"B3\",\"B4\",\"B5\",\"B6\",\"B7\",\"B8\""),
                                     QStringLiteral("\"2312\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\""),
                                     QStringLiteral("\"2312\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\",\"14\"")});
    const QString proxima = testsupport::ValorDoArquivo(
        Params(), QStringLiteral("SELECT GEN_ID(GEN_I01_AUTO_PARCETO, 0) + 1 FROM RDB$DATABASE"));
    const QString antes = testsupport::ValorDoArquivo(Params(), QStringLiteral("SELECT COUNT(*) FROM I01_AUTO_PARCETO"));
    testsupport::GravacaoPorConfirmar gravacao(Params(), false, QString());
    ASSERT_TRUE(gravacao.Abre(QStringLiteral("INSERT INTO I01_AUTO_PARCETO (ID, CODIGOIMP) VALUES (") + proxima +
                              QStringLiteral(", -1)")));
    dialogos.answerNo();
    const Execucao e = Importa(arquivo);
    gravacao.Termina(false);
    apl.DefaultTransaction().Commit();
    apl.DefaultTransaction().StartTransaction();
    const QString espera = QStringLiteral("outro programa gravou em I01_AUTO_PARCETO e ainda não terminou: ") +
                           testsupport::DetentorDestePrograma();
    // Asked once, at the seconds waited by the clock (a try's second ends
    // on the engine's own tick).
    ASSERT_EQ(dialogos.questions().size(), 1) << TextoResumoImportacaoZuf(e.resumo).toStdString();
    EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(espera) +
                                   QStringLiteral("\n\na gravação espera por ele há 2[01] s; não: ela é interrompida "
                                                  "sem gravar nada.\n\nespera mais\\?"))
                    .match(dialogos.questions().at(0))
                    .hasMatch())
        << dialogos.questions().at(0).toStdString();
    EXPECT_FALSE(e.resumo.gravada);
    EXPECT_FALSE(e.resumo.interrompida);
    EXPECT_TRUE(e.resumo.falha.contains(QStringLiteral("gravação interrompida: ") + espera)) << e.resumo.falha.toStdString();
    EXPECT_EQ(Contagens(), Vazio());
    EXPECT_EQ(testsupport::ValorDoArquivo(Params(), QStringLiteral("SELECT COUNT(*) FROM I01_AUTO_PARCETO")), antes);
}

// ------------------------------------------------------------ batch deletion

class ExcluiLote : public ImportaZuf {
protected:
    // One row of batch lote in tabela: its NOT NULL columns filled after
    // their types, chave making keys unique.
    void Linha(const QString& tabela, qint64 lote, int chave) {
        QStringList colunas = {QStringLiteral("CODIGOIMP")};
        QStringList valores = {QString::number(lote)};
        for (const fb::ColumnInfo& c : fb::catalog::Columns(apl, tabela)) {
            if (c.nullable || c.name == QLatin1String("CODIGOIMP")) continue;
            colunas << c.name;
            if (c.typeName == QLatin1String("VARCHAR") || c.typeName == QLatin1String("CHAR"))
                valores << QStringLiteral("'%1'").arg(QString::number(chave).right(c.length));
            else if (c.typeName == QLatin1String("DATE"))
                valores << QStringLiteral("'2026-01-01'");
            else if (c.typeName == QLatin1String("TIME"))
                valores << QStringLiteral("'10:00:00'");
            else if (c.typeName == QLatin1String("TIMESTAMP"))
                valores << QStringLiteral("'2026-01-01 10:00:00'");
            else
                valores << QString::number(chave);
        }
        Sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(QLatin1Char(',')),
                                                                  valores.join(QLatin1Char(','))));
    }
    // Rows of batch lote per table, the batch row under ZUF00_CADIMPORTA.
    QStringList PorTabela(qint64 lote) {
        QStringList r;
        for (const QString& t : TabelasDoLoteZuf())
            r << t + QLatin1Char('=') + QString::number(Conta(t, QStringLiteral("CODIGOIMP = %1").arg(lote)));
        r << QStringLiteral("ZUF00_CADIMPORTA=") +
                 QString::number(Conta(QStringLiteral("ZUF00_CADIMPORTA"), QStringLiteral("CODIGO = %1").arg(lote)));
        return r;
    }
    static QStringList Todas(int n) {
        QStringList r;
        for (const QString& t : TabelasDoLoteZuf()) r << t + QLatin1Char('=') + QString::number(n);
        r << QStringLiteral("ZUF00_CADIMPORTA=") + QString::number(n);
        return r;
    }
};

TEST_F(ExcluiLote, ABatchLeavesAllThirtySevenTablesInOneStepAndAnotherBatchStaysWhole) {
    EXPECT_EQ(TabelasDoLoteZuf().size(), 36);
    // Batch 1 from the extract (its rows in the tables the file fills),
    // batch 2 from a file of one header; then one row of each batch in every
    // table that has none yet.
    const QString arquivo = Extrato();
    const ResumoImportacaoZuf a = Importa(arquivo).resumo;
    ASSERT_TRUE(a.gravada) << a.falha.toStdString();
    const QString cabecalho = QStringLiteral(
        "\"1000\",\"D\",\"ID-2\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\","
        "\"13\",\"14\",\"15\",\"16\",\"17\"");
    const ResumoImportacaoZuf b = Importa(Arquivo(QStringLiteral("dois.txt"), {cabecalho})).resumo;
    ASSERT_TRUE(b.gravada) << b.falha.toStdString();
    int chave = 900000;
    for (const QString& t : TabelasDoLoteZuf()) {
        if (Conta(t, QStringLiteral("CODIGOIMP = %1").arg(a.lote)) == 0) Linha(t, a.lote, ++chave);
        if (Conta(t, QStringLiteral("CODIGOIMP = %1").arg(b.lote)) == 0) Linha(t, b.lote, ++chave);
    }
    // The extract left 13 raw lines and 4 edicts; everything else has one.
    QStringList cheio = Todas(1);
    cheio.replaceInStrings(QStringLiteral("ZUF_XX999_NAOIMP=1"), QStringLiteral("ZUF_XX999_NAOIMP=13"));
    cheio.replaceInStrings(QStringLiteral("ZUF_EDITALCONTRIB=1"), QStringLiteral("ZUF_EDITALCONTRIB=4"));
    ASSERT_EQ(PorTabela(a.lote), cheio);
    ASSERT_EQ(PorTabela(b.lote), Todas(1));

    // A failure in the last delete, the batch row's, undoes all of it.
    Sql("CREATE EXCEPTION E_TESTE_LOTE 'lote preso'");
    Sql("CREATE TRIGGER T_TESTE_LOTE FOR ZUF00_CADIMPORTA BEFORE DELETE AS BEGIN EXCEPTION E_TESTE_LOTE; END");
    fb::Database outra(Params());
    outra.Open();
    try {
        ExcluiLoteZuf(outra, a.lote);
        ADD_FAILURE() << "the delete went through the trigger";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("ZUF00_CADIMPORTA"))) << e.what();
    }
    apl.DefaultTransaction().Commit();
    apl.DefaultTransaction().StartTransaction();
    EXPECT_EQ(PorTabela(a.lote), cheio);

    Sql("DROP TRIGGER T_TESTE_LOTE");
    ExcluiLoteZuf(outra, a.lote);
    outra.Close();
    apl.DefaultTransaction().Commit();
    apl.DefaultTransaction().StartTransaction();
    EXPECT_EQ(PorTabela(a.lote), Todas(0));
    EXPECT_EQ(PorTabela(b.lote), Todas(1));

    // Its identity is gone with it: the file is new again and imports.
    auto consulta = [this](const QString& id) { return IdJaImportado(id); };
    EXPECT_FALSE(VerificaZufJaImportado(arquivo, consulta).JaImportado());
    EXPECT_TRUE(Importa(arquivo).resumo.gravada);
}

// ------------------------------------------------------------ other formats

TEST_F(ImportaZuf, EveryFileOfTheOtherImportsHasNoAcceptedLineAndWritesNothing) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    int arquivos = 0;
    for (const char* sub : {"nfe", "sintegra", "ecf", "efd"}) {
        QDirIterator it(QDir(testsupport::corpusDir()).filePath(QString::fromLatin1(sub)), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString origem = it.next();
            const QString copia = pasta.file(QStringLiteral("corpus_") + QFileInfo(origem).fileName());
            QFile::remove(copia);
            ASSERT_TRUE(QFile::copy(origem, copia));
            const Execucao e = Importa(copia);
            ++arquivos;
            EXPECT_EQ(e.resumo.linhasAceitas, 0) << origem.toStdString();
            EXPECT_FALSE(e.resumo.gravada) << origem.toStdString();
            EXPECT_TRUE(e.resumo.falha.isEmpty()) << origem.toStdString() << ": " << e.resumo.falha.toStdString();
            EXPECT_EQ(e.resumo.linhasPuladas, e.resumo.linhasLidas) << origem.toStdString();
            const QString texto = TextoResumoImportacaoZuf(e.resumo);
            EXPECT_TRUE(texto.startsWith(QStringLiteral("arquivo: ") + copia + QLatin1Char('\n')));
            EXPECT_TRUE(texto.contains(QStringLiteral("nenhuma linha aceita: nada foi gravado")));
            QFile::remove(copia);
        }
    }
    EXPECT_GT(arquivos, 0);
    EXPECT_EQ(Contagens(), Vazio());
}

}  // namespace

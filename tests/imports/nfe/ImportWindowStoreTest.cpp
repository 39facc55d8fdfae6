// The stored texts and the store maintenance of the import window: file
// bytes stored unchanged and once, files gone or refused named while the
// pass goes on; emptying and dropping the X tables behind the access code,
// each all or nothing; the table list.

#include "ImportWindowFixture.h"

#include "common/IniAplicacao.h"
#include "common/TFrAguarde.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace xmlteste;

namespace {

QByteArray Bytes(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Imports the files of a folder through the window (both questions Yes).
// The maintenance access code of the program's settings, for one test.
class CodigoManutencao {
public:
    explicit CodigoManutencao(const QString& pasta, const QString& codigo)
        : ini_(pasta + QStringLiteral("/Brevanton2.cfg")), anterior_(IniAplicacao) {
        if (!codigo.isEmpty()) ini_.WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_MANUTENCAO"), codigo);
        IniAplicacao = &ini_;
    }
    ~CodigoManutencao() { IniAplicacao = anterior_; }

private:
    ini::IniFile ini_;
    ini::IniFile* anterior_;
};

QString Contagem(JanelaImportacao& t, const char* tabela) {
    const QStringList l = t.Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela));
    return l.value(0);
}

bool Existe(JanelaImportacao& t, const char* relacao) {
    return t.Linhas(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '") +
                    QLatin1String(relacao) + QLatin1Char('\''))
               .value(0) == QStringLiteral("1");
}

}  // namespace

// ============================================================ stored texts

// A UTF-8 file holding "Á" (C3 81: 81 is a byte the Windows code page leaves
// undefined) and a windows-1252 file come back byte for byte; a second pass
// adds nothing.
TEST(ImportWindowTexts, FileBytesComeBackUnchangedAndASecondPassAddsNothing) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("textos"));
    const QByteArray utf8 = NotaAutorizada(1, QStringLiteral("ÁGUA AZUL LTDA"));
    ASSERT_TRUE(utf8.contains(QByteArray("\xC3\x81")));
    const QByteArray cp1252 = NotaCp1252(2, QStringLiteral("AÇÚCAR € LTDA"));
    ASSERT_TRUE(cp1252.contains('\x80'));
    GravaArquivo(pasta + "/n1.xml", utf8);
    GravaArquivo(pasta + "/n2.xml", cp1252);
    ImportaPasta(t, pasta);
    ASSERT_EQ(Contagem(t, "X000_ARQXML"), QStringLiteral("2"));

    w.Button72->click();
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet9);
    ASSERT_NE(w.DBGrid30->dataSource(), nullptr);
    w.Button73->click();
    EXPECT_EQ(w.Memo9->toPlainText(),
              QStringLiteral("textos gravados: 2; já gravados antes: 0; arquivos não encontrados: 0; não gravados: 0"));

    fb::Database db;
    fb::ConnectParams p = t.armazem.xml->db.params();
    db.setParams(p);
    db.Open();
    {
        fb::Query q(db);
        q.setSql(QStringLiteral("SELECT A.NOMEARQ, T.TEXTO_XML, T.INFNFE_ID, T.CODIGOIMP FROM X000_ARQXML_2 T "
                                "JOIN X000_ARQXML A ON A.CODIGONFE = T.CODIGONFE ORDER BY A.NOMEARQ"));
        q.Open();
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("n1.xml"));
        EXPECT_EQ(q.Fields(1).AsBytes(), utf8);
        EXPECT_EQ(q.Fields(3).AsString(), QStringLiteral("1"));
        q.Next();
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("n2.xml"));
        EXPECT_EQ(q.Fields(1).AsBytes(), cp1252);
        q.Next();
        EXPECT_TRUE(q.Eof());
        q.Close();
    }
    db.Close();

    w.Button73->click();
    EXPECT_EQ(w.Memo9->toPlainText(),
              QStringLiteral("textos gravados: 0; já gravados antes: 2; arquivos não encontrados: 0; não gravados: 0"));
    EXPECT_EQ(Contagem(t, "X000_ARQXML_2"), QStringLiteral("2"));
    EXPECT_EQ(Bytes(pasta + "/n1.xml"), utf8) << "the file itself is left as it was";

    w.show();
    w.FormKeyPress(QChar(27));
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet1);
    EXPECT_EQ(w.DBGrid30->dataSource(), nullptr) << "the grid's query is given back";
}

// A file gone since the import and a file whose row the store refuses are
// named; the others are stored.
TEST(ImportWindowTexts, GoneAndRefusedFilesAreNamedWhileThePassGoesOn) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ConstroiTabelas(t.armazem.Caminho());
    // The note code of the second file is 2 (codes follow the files).
    ExecutaScript(t.armazem.Caminho(), QStringLiteral("CREATE EXCEPTION E_TEXTO 'texto recusado';\n"
                                                      "SET TERM ^ ;\n"
                                                      "CREATE TRIGGER T_TEXTO FOR X000_ARQXML_2 BEFORE INSERT AS\n"
                                                      "BEGIN IF (NEW.CODIGONFE = 2) THEN EXCEPTION E_TEXTO; END^\n"
                                                      "SET TERM ; ^\n"));
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("tres"));
    for (int n = 1; n <= 3; ++n) GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(n), NotaAutorizada(n));
    ImportaPasta(t, pasta);
    ASSERT_EQ(t.Linhas(QStringLiteral("SELECT CODIGONFE, NOMEARQ FROM X000_ARQXML ORDER BY 1")),
              (QStringList{"1|n1.xml", "2|n2.xml", "3|n3.xml"}));
    QFile::remove(pasta + "/n3.xml");
    w.TextosPorConfirmacao = 1;

    w.Button72->click();
    w.Button73->click();
    // The store's message runs over several lines.
    const QStringList linhas = w.Memo9->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(linhas.size(), 3) << w.Memo9->toPlainText().toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("arquivo ") + CaminhoNativo(pasta + "/n2.xml") +
                                     QStringLiteral(" não gravado: Erro rotina TFrIniDllXmlNfe2::GravaTextoDoXmlImportado")))
        << linhas[0].toStdString();
    EXPECT_TRUE(w.Memo9->toPlainText().contains(QStringLiteral("texto recusado")));
    EXPECT_EQ(linhas[linhas.size() - 2], QStringLiteral("arquivo não encontrado: ") + CaminhoNativo(pasta + "/n3.xml"));
    EXPECT_EQ(linhas.last(), QStringLiteral("textos gravados: 1; já gravados antes: 0; arquivos não encontrados: 1; não gravados: 1"));
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT CODIGONFE FROM X000_ARQXML_2")), QStringList{"1"});
}

// Texts stored for some notes only, here and there in the list: the pass
// stores the others, each once, and counts the stored ones as stored before.
TEST(ImportWindowTexts, APassAfterTextsStoredHereAndThereStoresEachMissingOneOnce) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("salteados"));
    for (int n = 1; n <= 6; ++n) GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(n), NotaAutorizada(n));
    ImportaPasta(t, pasta);
    const QStringList codigos = t.Linhas(QStringLiteral("SELECT CODIGONFE FROM X000_ARQXML ORDER BY CODIGONFE"));
    ASSERT_EQ(codigos.size(), 6);
    w.Button72->click();
    w.Button73->click();
    ASSERT_EQ(Contagem(t, "X000_ARQXML_2"), QStringLiteral("6"));
    {
        fb::Database db;
        db.setParams(t.armazem.xml->db.params());
        db.Open();
        fb::Query q(db);
        // The 1st, 3rd, 4th and 6th texts dropped.
        q.setSql(QStringLiteral("DELETE FROM X000_ARQXML_2 WHERE CODIGONFE IN (%1, %2, %3, %4)")
                     .arg(codigos[0], codigos[2], codigos[3], codigos[5]));
        q.ExecSQL();
        db.DefaultTransaction().Commit();
        db.Close();
    }
    w.Button72->click();
    w.Button73->click();
    EXPECT_EQ(w.Memo9->toPlainText(),
              QStringLiteral("textos gravados: 4; já gravados antes: 2; arquivos não encontrados: 0; não gravados: 0"));
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT CODIGONFE, COUNT(*) FROM X000_ARQXML_2 GROUP BY CODIGONFE ORDER BY CODIGONFE")),
              (QStringList{codigos[0] + QStringLiteral("|1"), codigos[1] + QStringLiteral("|1"),
                           codigos[2] + QStringLiteral("|1"), codigos[3] + QStringLiteral("|1"),
                           codigos[4] + QStringLiteral("|1"), codigos[5] + QStringLiteral("|1")}));
}

// Notes imported from a folder and under names holding characters the store
// lacks ("Ω", "Ж", an emoji) are stored with "?" for them, the two file names
// alike; the pass finds each note's own file again by its key and stores its
// bytes, and the file of each key is named by the store module.
TEST(ImportWindowTexts, FilesStoredWithQuestionMarksAreFoundAgainByTheirKeys) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QString::fromUtf8("nfe Ω pasta 😀"));
    const QString omega = pasta + QString::fromUtf8("/05 nota Ω.xml");
    const QString zhe = pasta + QString::fromUtf8("/05 nota Ж.xml");
    GravaArquivo(omega, NotaAutorizada(1));
    GravaArquivo(zhe, NotaAutorizada(2));
    ImportaPasta(t, pasta);
    // The import writes the Id upper-cased.
    const QString gravada = CaminhoNativo(t.armazem.pasta.file(QStringLiteral("nfe ? pasta ?"))) + QDir::separator();
    ASSERT_EQ(t.Linhas(QStringLiteral("SELECT INFNFE_ID, PATHARQ, NOMEARQ FROM X000_ARQXML ORDER BY INFNFE_ID")),
              (QStringList{QStringLiteral("NFE") + ChaveNota(1) + QLatin1Char('|') + gravada + QStringLiteral("|05 nota ?.xml"),
                           QStringLiteral("NFE") + ChaveNota(2) + QLatin1Char('|') + gravada + QStringLiteral("|05 nota ?.xml")}));

    w.Button72->click();
    w.Button73->click();
    EXPECT_EQ(w.Memo9->toPlainText(),
              QStringLiteral("textos gravados: 2; já gravados antes: 0; arquivos não encontrados: 0; não gravados: 0"));
    fb::Database db;
    db.setParams(t.armazem.xml->db.params());
    db.Open();
    {
        fb::Query q(db);
        q.setSql(QStringLiteral("SELECT INFNFE_ID, TEXTO_XML FROM X000_ARQXML_2 ORDER BY INFNFE_ID"));
        q.Open();
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("NFE") + ChaveNota(1));
        EXPECT_EQ(q.Fields(1).AsBytes(), NotaAutorizada(1));
        q.Next();
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("NFE") + ChaveNota(2));
        EXPECT_EQ(q.Fields(1).AsBytes(), NotaAutorizada(2));
        q.Next();
        EXPECT_TRUE(q.Eof());
        q.Close();
    }
    db.Close();

    EXPECT_EQ(t.armazem.xml->NomeArqXmlPelaChave(QStringLiteral("NFE") + ChaveNota(1)), CaminhoNativo(omega));
    EXPECT_EQ(t.armazem.xml->NomeArqXmlPelaChave(QStringLiteral("NFE") + ChaveNota(2)), CaminhoNativo(zhe));
    // Gone from the disk, the file is named as stored.
    QFile::remove(zhe);
    EXPECT_EQ(t.armazem.xml->NomeArqXmlPelaChave(QStringLiteral("NFE") + ChaveNota(2)), gravada + QStringLiteral("05 nota ?.xml"));
}

// The pass follows its notes on the waiting window, which is painted and
// heard while it runs and offers "Cancela". A cancel asked once the second
// note is stored stops the pass there: two texts stored whole and
// committed, nothing of the others; the next pass stores the other three.
TEST(ImportWindowTexts, ACancelMidwayKeepsWholeTextsAndTheNextPassStoresTheRest) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("cinco"));
    QStringList esperados;
    for (int n = 1; n <= 5; ++n) {
        const QByteArray texto = NotaAutorizada(n);
        GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(n), texto);
        esperados << QString::number(n) + QLatin1Char('|') + QString::fromLatin1(texto.toHex());
    }
    ImportaPasta(t, pasta);
    ASSERT_EQ(Contagem(t, "X000_ARQXML"), QStringLiteral("5"));
    // "code|bytes in hex" of every stored text.
    const auto guardados = [&t] {
        fb::Database db(t.armazem.xml->db.params());
        db.Open();
        QStringList r;
        {
            fb::Query q(db);
            q.setSql(QStringLiteral("SELECT CODIGONFE, TEXTO_XML FROM X000_ARQXML_2 ORDER BY CODIGONFE"));
            for (q.Open(); !q.Eof(); q.Next())
                r << q.Fields(0).AsString() + QLatin1Char('|') + QString::fromLatin1(q.Fields(1).AsBytes().toHex());
            q.Close();
        }
        db.Close();
        return r;
    };

    TFrAguarde aguarde;
    TFrAguarde* anterior = FrAguarde;
    FrAguarde = &aguarde;
    QList<int> posicoes;
    int cancelarEm = 2;
    bool cancelaOferecida = false;
    QObject::connect(aguarde.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
        posicoes << v;
        if (v != cancelarEm) return;
        cancelaOferecida = aguarde.ButtonCancela->isVisible();
        aguarde.ButtonCancela->click();
    });
    // Posted before the pass: delivered while it runs, with the waiting
    // window up.
    bool ouvidaDurante = false;
    QTimer::singleShot(0, &aguarde, [&] { ouvidaDurante = aguarde.isVisible(); });

    w.Button72->click();
    w.Button73->click();
    EXPECT_TRUE(ouvidaDurante) << "the window is heard during the pass";
    EXPECT_TRUE(cancelaOferecida);
    EXPECT_EQ(aguarde.ProgressBar1->maximum(), 5);
    EXPECT_EQ(posicoes, (QList<int>{1, 2}));
    EXPECT_FALSE(aguarde.isVisible());
    EXPECT_TRUE(aguarde.ButtonCancela->isHidden());
    EXPECT_EQ(w.Memo9->toPlainText(),
              QStringLiteral("operação interrompida: os textos gravados até aqui ficaram gravados; a próxima execução "
                             "grava os que faltam\n"
                             "textos gravados: 2; já gravados antes: 0; arquivos não encontrados: 0; não gravados: 0"));
    EXPECT_EQ(guardados(), esperados.mid(0, 2)) << "the two texts stored whole, the others not at all";

    cancelarEm = -1;
    posicoes.clear();
    w.Button73->click();
    EXPECT_EQ(w.Memo9->toPlainText(),
              QStringLiteral("textos gravados: 3; já gravados antes: 2; arquivos não encontrados: 0; não gravados: 0"));
    EXPECT_EQ(posicoes, (QList<int>{0, 1, 2, 3, 4, 5})) << "the bar starts over";
    EXPECT_EQ(guardados(), esperados);
    FrAguarde = anterior;
}

// ======================================================= store maintenance

// The access code: an empty setting refuses with a message naming the key
// and asks nothing; a wrong code refuses silently; the right one empties.
TEST(ImportWindowMaintenance, EmptyingAsksTheAccessCode) {
    struct Caso {
        const char* nome;
        const char* configurado;
        const char* digitado;  // nullptr: not asked
        bool esvazia;
    };
    const Caso casos[] = {
        {"empty setting", "", nullptr, false},
        {"wrong code", "abcdefg", "abcdefh", false},
        {"empty answer", "abcdefg", "", false},
        {"right code", "abcdefg", "abcdefg", true},
    };
    for (const Caso& c : casos) {
        JanelaImportacao t;
        TFrIniDllXmlNfe2& w = *t.janela;
        CodigoManutencao codigo(t.armazem.programa.path(), QString::fromLatin1(c.configurado));
        ASSERT_TRUE(w.Prepara());
        const QString pasta = t.armazem.pasta.file(QStringLiteral("um"));
        GravaArquivo(pasta + "/n1.xml", NotaAutorizada(1));
        ImportaPasta(t, pasta);
        t.dialogos().clear();
        t.dialogos().answerYes();
        if (c.digitado) t.dialogos().answerPassword(QString::fromLatin1(c.digitado));
        w.Button12->click();
        EXPECT_EQ(t.dialogos().pendingAnswers(), 0) << c.nome;
        EXPECT_EQ(t.dialogos().questions(), QStringList{QStringLiteral("esvazia todas as tabelas xml´s deste banco de dados?")})
            << c.nome;
        const QStringList mensagens = t.dialogos().messages();
        if (c.esvazia) {
            EXPECT_EQ(mensagens, QStringList{QStringLiteral("Ok. dados apagados das tabelas xml´s")}) << c.nome;
        } else if (!*c.configurado) {
            ASSERT_EQ(mensagens.size(), 1) << c.nome;
            EXPECT_TRUE(mensagens[0].contains(QStringLiteral("SENHA_MANUTENCAO"))) << c.nome;
        } else {
            EXPECT_TRUE(mensagens.isEmpty()) << c.nome;
        }
        for (const char* tabela : {"X000_0_IMPXML", "X000_ARQXML", "X001_IDE", "X111_PROD"})
            EXPECT_EQ(Contagem(t, tabela), c.esvazia ? QStringLiteral("0") : QStringLiteral("1")) << c.nome << " " << tabela;
    }
}

// A statement that fails half-way: nothing of the emptying stays.
TEST(ImportWindowMaintenance, EmptyingIsAllOrNothing) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    CodigoManutencao codigo(t.armazem.programa.path(), QStringLiteral("abcdefg"));
    ConstroiTabelas(t.armazem.Caminho());
    ExecutaScript(t.armazem.Caminho(), QStringLiteral("CREATE EXCEPTION E_PROD 'produto preso';\n"
                                                      "SET TERM ^ ;\n"
                                                      "CREATE TRIGGER T_PROD FOR X111_PROD BEFORE DELETE AS\n"
                                                      "BEGIN EXCEPTION E_PROD; END^\n"
                                                      "SET TERM ; ^\n"));
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("dois"));
    for (int n = 1; n <= 2; ++n) GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(n), NotaAutorizada(n));
    ImportaPasta(t, pasta);
    t.dialogos().clear();
    t.dialogos().answerYes().answerPassword(QStringLiteral("abcdefg"));
    w.Button12->click();
    ASSERT_EQ(t.dialogos().messages().size(), 1);
    EXPECT_TRUE(t.dialogos().messages()[0].startsWith(QStringLiteral("as tabelas xml´s não foram esvaziadas: nada foi apagado")));
    EXPECT_TRUE(t.dialogos().messages()[0].contains(QStringLiteral("produto preso")));
    // Tables emptied before X111_PROD in the declared order keep their rows.
    for (const char* tabela : {"X000_0_IMPXML", "X000_ARQXML", "X001_IDE", "X010_EMIT", "X111_PROD"})
        EXPECT_EQ(Contagem(t, tabela), tabela == std::string("X000_0_IMPXML") ? "1" : "2") << tabela;
}

// Dropping: three questions and the code; the views go first and the store
// comes back with empty tables. A view of another owner on X001_IDE makes
// the drop fail: then nothing is dropped.
TEST(ImportWindowMaintenance, DroppingIsAllOrNothingAndTheStoreComesBackEmpty) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    CodigoManutencao codigo(t.armazem.programa.path(), QStringLiteral("abcdefg"));
    ConstroiTabelas(t.armazem.Caminho());
    ExecutaScript(t.armazem.Caminho(), QStringLiteral("CREATE VIEW V_ALHEIA (ID) AS SELECT ID FROM X001_IDE;\n"));
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("um"));
    GravaArquivo(pasta + "/n1.xml", NotaAutorizada(1));
    ImportaPasta(t, pasta);

    // No at the third question: nothing asked further.
    t.dialogos().clear();
    t.dialogos().answerYes().answerYes().answerNo();
    w.Button23->click();
    EXPECT_EQ(t.dialogos().questions(),
              (QStringList{QStringLiteral("EXCLUI TODAS AS TABELAS XML´S DESTE BANCO DE DADOS?"),
                           QStringLiteral("TEM CERTEZA DISSO?"),
                           QStringLiteral("CUIDADO! Esta operação excluirá completamente as tabelas com os dados dos XML´s "
                                          "importados. TEM CERTEZA DISSO?")}));
    EXPECT_EQ(t.dialogos().pendingAnswers(), 0);

    t.dialogos().clear();
    t.dialogos().answerYes().answerYes().answerYes().answerPassword(QStringLiteral("abcdefg"));
    w.Button23->click();
    ASSERT_EQ(t.dialogos().messages().size(), 1);
    EXPECT_TRUE(t.dialogos().messages()[0].startsWith(QStringLiteral("as tabelas xml´s não foram excluídas: nada foi alterado")))
        << t.dialogos().messages()[0].toStdString();
    EXPECT_TRUE(t.armazem.xml->BancoConectado());
    for (const char* r : {"VIEW_TABNOTAS", "VIEW_TABPRODS", "X000_0_IMPXML", "X001_IDE", "X999_INEXISTENTE"})
        EXPECT_EQ(Existe(t, r), std::string(r) != "X999_INEXISTENTE") << r;
    EXPECT_EQ(Contagem(t, "X001_IDE"), QStringLiteral("1"));
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'PROC_GEN_X000_0_IMPXML'")),
              QStringList{"1"});

    // The other owner's view removed: the drop goes through.
    t.armazem.xml->FechaBancoDeDados();
    ExecutaScript(t.armazem.Caminho(), QStringLiteral("DROP VIEW V_ALHEIA;\n"));
    ASSERT_TRUE(w.Prepara());
    t.dialogos().clear();
    t.dialogos().answerYes().answerYes().answerYes().answerPassword(QStringLiteral("abcdefg"));
    w.Button23->click();
    EXPECT_EQ(t.dialogos().messages(), QStringList{QStringLiteral("tabelas xml´s excluidas")});
    EXPECT_TRUE(t.armazem.xml->BancoConectado()) << "the store is opened again";
    for (const char* tabela : {"X000_0_IMPXML", "X000_ARQXML", "X001_IDE", "X111_PROD"})
        EXPECT_EQ(Contagem(t, tabela), QStringLiteral("0")) << tabela;
    EXPECT_TRUE(Existe(t, "VIEW_TABNOTAS"));
    // The batch keys start again; the note codes go on past the dropped
    // note's (1), for the audit's notes keep the codes of the notes they came
    // from.
    ImportaPasta(t, pasta, QStringLiteral("de novo"));
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT CODIGO, DESCRICAO FROM X000_0_IMPXML")), QStringList{"1|de novo"});
    const QStringList codigos = t.Linhas(QStringLiteral("SELECT CODIGONFE FROM X000_ARQXML"));
    ASSERT_EQ(codigos.size(), 1);
    EXPECT_GT(codigos[0].toLongLong(), 1);
}

// The table list: the store's tables by name; a double click without a line
// names it and still shows the data page; one table's rows; returns.
TEST(ImportWindowMaintenance, TableListShowsTheRowsOfOneTable) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("um"));
    GravaArquivo(pasta + "/n1.xml", NotaAutorizada(1));
    ImportaPasta(t, pasta, QStringLiteral("PRIMEIRO"));
    w.MostraPaginaPrincipal();
    w.Button24->click();
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet7);
    EXPECT_EQ(w.PageControl7->ActivePage(), w.TabSheet7_1);
    ASSERT_GT(w.ListBox4->count(), 3);
    EXPECT_EQ(w.ListBox4->item(0)->text(), QStringLiteral("PARAMETROS")) << "every table of the file, by name";
    EXPECT_EQ(w.ListBox4->item(1)->text(), QStringLiteral("X000_0_IMPXML"));
    EXPECT_EQ(w.Label23->text(), QStringLiteral("AUD.GDB"));
    EXPECT_EQ(w.Label24->text(), QStringLiteral("SYSDBA"));

    t.dialogos().clear();
    w.ListBox4DblClick();
    EXPECT_EQ(t.dialogos().messages(), QStringList{QStringLiteral("nenhuma tabela selecionada")});
    EXPECT_EQ(w.PageControl7->ActivePage(), w.TabSheet7_2);

    w.PageControl7->setActivePage(w.TabSheet7_1);
    w.ListBox4->setCurrentRow(1);
    w.ListBox4DblClick();
    EXPECT_EQ(w.Label25->text(), QStringLiteral("X000_0_IMPXML"));
    ASSERT_NE(w.DBGrid31->dataSource(), nullptr);
    fb::Query* q = w.DBGrid31->dataSource()->DataSet();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("PRIMEIRO"));

    w.show();
    w.FormKeyPress(QChar(27));
    EXPECT_EQ(w.PageControl7->ActivePage(), w.TabSheet7_1);
    EXPECT_EQ(w.DBGrid31->dataSource(), nullptr);
    w.FormKeyPress(QChar(27));
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet1);
}

// Groups the readers do not know (a monophasic ICMS, the payments) come
// back whole in the unexpected-node rows that the table list shows, all
// their values as the file writes them.
TEST(ImportWindowMaintenance, TableListShowsUnknownGroupsWithTheirValues) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("mono"));
    const QByteArray icms02 = "<ICMS02><orig>0</orig><CST>02</CST><qBCMono>100.0000</qBCMono>"
                              "<adRemICMS>1.2000</adRemICMS><vICMSMono>120.00</vICMSMono></ICMS02>";
    const QByteArray pag = "<pag><detPag><tPag>01</tPag><vPag>10.00</vPag></detPag></pag>";
    QByteArray nota = NotaAutorizada(1);
    nota.replace("<ICMS00><orig>0</orig><CST>00</CST><vICMS>1.70</vICMS></ICMS00>", icms02);
    nota.replace("</det>", "</det>" + pag);
    ASSERT_TRUE(nota.contains(icms02) && nota.contains(pag));
    GravaArquivo(pasta + "/n1.xml", nota);
    ImportaPasta(t, pasta);

    w.MostraPaginaPrincipal();
    w.Button24->click();
    const QList<QListWidgetItem*> itens = w.ListBox4->findItems(QStringLiteral("X370_NAO_PREVISTOS"), Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1);
    w.ListBox4->setCurrentItem(itens.first());
    w.ListBox4DblClick();
    ASSERT_NE(w.DBGrid31->dataSource(), nullptr);
    fb::Query* q = w.DBGrid31->dataSource()->DataSet();
    ASSERT_NE(q, nullptr);
    QStringList linhas;
    for (q->First(); !q->Eof(); q->Next())
        linhas << q->FieldByName(QStringLiteral("ONDE")).AsString() + QLatin1Char('|') +
                      q->FieldByName(QStringLiteral("NODE_NAME")).AsString() + QLatin1Char('|') +
                      q->FieldByName(QStringLiteral("NODE_TEXT")).AsString();
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("PegaDetImpostoNfeIcms|ICMS02|") + QString::fromLatin1(icms02),
                                   QStringLiteral("PegaInfNfe|pag|") + QString::fromLatin1(pag)}));
}

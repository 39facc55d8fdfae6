// The main window's download of a CNPJ's stored notes ("Baixa todos os
// xmls"): the CNPJ read as digits and compared as a number, the three
// groupings, the names and bytes of the written files, "empresa.txt" and the
// refusal of a CNPJ folder that holds files.

#include "MiradutoFixture.h"

#include "GravacaoQueFalha.h"

#include "common/Geralbrevanton_4.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "text/Cp1252.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/PaginaBaixaXmls.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

QString Chave(int i) { return QStringLiteral("3518010699059000012355001000000%1").arg(i, 13, 10, QLatin1Char('0')); }

// The stored text of note i: its own bytes, a cp1252 letter among them.
QString Texto(int i) { return QStringLiteral("<nfeProc versao=\"4.00\"><!-- nota %1 ç --></nfeProc>").arg(i); }

struct Pagina {
    Pagina() {
        p.db->AbreBancoDeDados();
        m = std::make_unique<miraduto::Tdmarquivos>(*p.db);
        miraduto::dmarquivos = m.get();
        pagina = new miraduto::PaginaBaixaXmls(*p.w);
        miraduto::ServicoAtual.Limpa();
        // The selection is another establishment, of another company.
        miraduto::ServicoAtual.Estab.CNPJ = QStringLiteral("11111111000111");
        // Issuer, recipient, date: the CNPJ 6990590000123 issues 1 and 3
        // (3 to itself) and receives 2 and 4; 5 is between others.
        const struct {
            int n;
            const char* emitente;
            const char* destinatario;
            const char* data;
        } notas[] = {{3, "6990590000123", "6990590000123", "2019-01-20"},
                     {1, "6990590000123", "11111111000111", "2018-01-10"},
                     {4, "11111111000111", "6990590000123", "2019-03-15"},
                     {2, "22222222000122", "6990590000123", "2018-03-05"},
                     {5, "11111111000111", "22222222000122", "2019-01-01"}};
        QStringList comandos{
            "INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (1, 'COMERCIO SELECIONADO')",
            "INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (2, 'DISTRIBUIDORA DO CNPJ')",
            "INSERT INTO A02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (1, 1, 'LOJA', 11111111000111)",
            "INSERT INTO A02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (2, 2, 'DEPOSITO', 6990590000123)"};
        for (const auto& n : notas) {
            const QDate d = QDate::fromString(QLatin1String(n.data), Qt::ISODate);
            comandos << QStringLiteral("INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, "
                                       "MES_EMISSAO, TEXTO) VALUES ('%1', %2, %3, '%4', %5, %6, '%7')")
                            .arg(Chave(n.n), QLatin1String(n.emitente), QLatin1String(n.destinatario), QLatin1String(n.data))
                            .arg(d.year())
                            .arg(d.month())
                            .arg(Texto(n.n));
        }
        Executa(p.Banco(), comandos);
    }
    ~Pagina() {
        if (p.w) p.w->FormClose();
        miraduto::dmarquivos = nullptr;
        miraduto::ServicoAtual.Limpa();
    }
    QString Baixados() const { return MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("BAIXADOS")); }
    QString PastaCnpj() const { return MontaCaminho(Baixados(), QStringLiteral("CNPJ_006990590000123")); }
    // Every file under the CNPJ folder, relative to it, sorted.
    QStringList Arquivos() const {
        QStringList r;
        QDirIterator it(PastaCnpj(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) r << QDir(PastaCnpj()).relativeFilePath(it.next());
        r.sort();
        return r;
    }
    // The road: the activity, its question, the box, the mode, "Baixar" and
    // its question.
    void Baixa(const QString& cnpj, QRadioButton* modo) {
        p.dialogos.answerYes();
        p.w->Button9->click();
        pagina->Edit1->setText(cnpj);
        modo->click();
        p.dialogos.answerYes();
        pagina->Button10->click();
    }

    Programa p;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    miraduto::PaginaBaixaXmls* pagina = nullptr;
};

QString Nome(int seq, int nota) { return QStringLiteral("BX%1_").arg(seq, 6, 10, QLatin1Char('0')) + Chave(nota) + ".xml"; }

}  // namespace

TEST(MiradutoDownloadCnpj, EachModeWritesTheCnpjsNotesWithTheirStoredBytesUnderItsFolders) {
    const struct {
        const char* modo;
        QStringList arquivos;
    } casos[] = {
        {"por ano",
         {"ANO_2018/ENTRADAS/" + Nome(2, 2), "ANO_2018/SAIDAS/" + Nome(1, 1), "ANO_2019/ENTRADAS/" + Nome(4, 4),
          "ANO_2019/SAIDAS/" + Nome(3, 3), "empresa.txt"}},
        {"por mes",
         {"MES_01/SAIDAS/" + Nome(1, 1), "MES_01/SAIDAS/" + Nome(3, 3), "MES_03/ENTRADAS/" + Nome(2, 2),
          "MES_03/ENTRADAS/" + Nome(4, 4), "empresa.txt"}},
        {"tudo junto",
         {"ENTRADAS/" + Nome(2, 2), "ENTRADAS/" + Nome(4, 4), "SAIDAS/" + Nome(1, 1), "SAIDAS/" + Nome(3, 3), "empresa.txt"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        Pagina t;
        QRadioButton* modo = nullptr;
        for (QRadioButton* r : {t.pagina->PorAno, t.pagina->PorMes, t.pagina->TudoJunto})
            if (r->text() == QLatin1String(c.modo)) modo = r;
        ASSERT_TRUE(modo);
        // Empty subfolders do not make the folder taken.
        ASSERT_TRUE(QDir().mkpath(MontaCaminho(t.PastaCnpj(), QStringLiteral("vazia/dentro"))));
        t.Baixa(QStringLiteral("06.990.590/0001-23"), modo);
        ASSERT_EQ(t.p.dialogos.messages().last(), QStringLiteral("operação concluída"));
        EXPECT_EQ(t.p.dialogos.questions(),
                  (QStringList{"baixa todos os xmls?", "baixa os textos xmls do CNPJ 06.990.590/0001-23?"}));
        EXPECT_EQ(t.Arquivos(), c.arquivos);
        EXPECT_EQ(t.pagina->Label3->text(), QStringLiteral("4"));
        for (const QString& a : c.arquivos) {
            if (a == QLatin1String("empresa.txt")) continue;
            const int nota = a.right(6).left(2).toInt();
            EXPECT_EQ(Le(MontaCaminho(t.PastaCnpj(), a)), text::Cp1252::encode(Texto(nota)) + "\r\n") << a;
        }
        EXPECT_EQ(Le(MontaCaminho(t.PastaCnpj(), QStringLiteral("empresa.txt"))),
                  QByteArray("NOME: DISTRIBUIDORA DO CNPJ\r\nCNPJ: 6990590000123\r\n"))
            << "the company of the establishment that has the CNPJ";
    }
}

TEST(MiradutoDownloadCnpj, TheBoxIsReadAsANumberAndAFolderThatHoldsFilesIsRefused) {
    Pagina t;
    t.p.dialogos.answerYes();
    t.p.w->Button9->click();
    EXPECT_EQ(t.p.w->PageControl1->ActivePageIndex(), 3);
    EXPECT_EQ(t.pagina->Edit1->text(), QStringLiteral("11111111000111")) << "the selected establishment's CNPJ";
    EXPECT_EQ(t.pagina->Label3->text(), QStringLiteral("0"));
    EXPECT_TRUE(t.pagina->PorAno->isChecked());
    fb::Query* q = t.pagina->DBGrid2->DataSet();
    ASSERT_TRUE(q && q->Active());
    EXPECT_EQ(q->RecordCount(), 5) << "the grid lists every stored text";

    // An empty box, or one that is no number, is refused before anything,
    // each with what is wrong with it.
    const QString vazia = QStringLiteral("digite o cnpj para extração das nfe de entradas e saídas no referido CNPJ");
    const auto invalido = [](const char* t) {
        return QStringLiteral("o CNPJ ") + QLatin1String(t) +
               QStringLiteral(" não é válido: digite apenas números (até 18 dígitos), com ou sem \".\", \"/\" e \"-\"");
    };
    const std::pair<const char*, QString> casos[] = {
        {"", vazia},
        {" ./- ", vazia},
        {"69905900001A3", invalido("69905900001A3")},
        {"1234567890123456789", invalido("1234567890123456789")},
    };
    for (const auto& [caixa, mensagem] : casos) {
        t.pagina->Edit1->setText(QLatin1String(caixa));
        t.pagina->Button10->click();
        EXPECT_EQ(t.p.dialogos.messages().last(), mensagem) << caixa;
    }
    // No: nothing is made.
    t.pagina->Edit1->setText(QStringLiteral("06990590000123"));
    t.p.dialogos.answerNo();
    t.pagina->Button10->click();
    EXPECT_FALSE(QFileInfo::exists(t.Baixados()));

    // The leading zero typed matches the stored number; then the folder is
    // taken and a second download, typed the other way, is refused.
    t.pagina->TudoJunto->click();
    t.p.dialogos.answerYes();
    t.pagina->Button10->click();
    EXPECT_EQ(t.Arquivos().size(), 5);
    const QStringList antes = t.Arquivos();
    t.pagina->Edit1->setText(QStringLiteral("6990590000123"));
    t.p.dialogos.answerYes();
    t.pagina->Button10->click();
    EXPECT_EQ(t.p.dialogos.messages().last(), QStringLiteral("o diretorio ") + t.PastaCnpj() +
                                                  QStringLiteral(" deve estar vazio para a realizaçaõ desta operação de baixa geral"));
    EXPECT_EQ(t.Arquivos(), antes);

    // A CNPJ without notes writes only "empresa.txt" and counts 0; the
    // company is unnamed when no establishment has the CNPJ.
    t.pagina->Edit1->setText(QStringLiteral("99"));
    t.p.dialogos.answerYes();
    t.pagina->Button10->click();
    EXPECT_EQ(t.pagina->Label3->text(), QStringLiteral("0"));
    EXPECT_EQ(Le(MontaCaminho(MontaCaminho(t.Baixados(), QStringLiteral("CNPJ_000000000000099")), QStringLiteral("empresa.txt"))),
              QByteArray("NOME: \r\nCNPJ: 99\r\n"));

    // "&Retornar" keeps the list; the window's closing gives it back.
    t.pagina->BitBtn2->click();
    EXPECT_EQ(t.p.w->PageControl1->ActivePageIndex(), 1);
    EXPECT_EQ(t.m->pool().Ocupados(), 1);
    t.p.w->close();
    EXPECT_EQ(t.m->pool().Ocupados(), 0);
}

// A download into a folder that refuses, the CNPJ's own or a level below
// it: the failure names the file and its reason, the download is not said
// to be done and stops there. The download takes an empty folder only, so
// there is no earlier file of its own in the way.
TEST(MiradutoDownloadCnpj, AFileThatCannotBeWrittenIsSaidAndTheDownloadIsNotSaidDone) {
    const struct {
        const char* recusa;
        const char* arquivo;
        QStringList escritos;
    } casos[] = {
        {"", "empresa.txt", {}},
        {"ANO_2018/SAIDAS", "", {"empresa.txt"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recusa);
        Pagina t;
        const QString pasta = *c.recusa ? MontaCaminho(t.PastaCnpj(), QString::fromUtf8(c.recusa)) : t.PastaCnpj();
        ASSERT_TRUE(QDir().mkpath(pasta));
        const QString arquivo = MontaCaminho(pasta, *c.arquivo ? QString::fromUtf8(c.arquivo) : Nome(1, 1));
        {
            gravacaoquefalha::PastaQueRecusa recusa(pasta);
            t.Baixa(QStringLiteral("06990590000123"), t.pagina->PorAno);
        }
        const QStringList erros = Erros(t.p.dialogos);
        ASSERT_EQ(erros.size(), 1) << t.p.dialogos.messages().join('\n').toStdString();
        EXPECT_TRUE(erros.first().contains("Não foi possível gravar o arquivo " + arquivo + ": ")) << erros.first().toStdString();
        for (const QString& m : t.p.dialogos.messages()) EXPECT_NE(m, QStringLiteral("operação concluída"));
        EXPECT_EQ(t.Arquivos(), c.escritos);
        EXPECT_TRUE(gravacaoquefalha::NomesNaPasta(pasta).isEmpty()) << "nothing left in the folder that refused";
    }
}

// The viewer a double click opens on the grid shows each stored note in the
// encoding its declaration gives: a UTF-8 note and an undeclared
// Windows-1252 one both read "ç".
TEST(MiradutoDownloadCnpj, TheViewerShowsEachNoteInItsOwnEncoding) {
    Pagina t;
    {
        fb::Query q(t.p.db->db, &t.p.db->tr);
        q.setSql(QStringLiteral("UPDATE A3_TEXTOXML SET TEXTO = :TEXTO WHERE CHAVE = '%1'").arg(Chave(1)));
        q.ParamByName(QStringLiteral("TEXTO"))
            .setAsBlob("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><!-- nota 1 \xC3\xA7 --></nfeProc>");
        q.ExecSQL();
        t.p.db->CommitRetaining();
    }
    miraduto::TFrExibeNfe visor;
    miraduto::FrExibeNfe = &visor;
    QString visto;
    visor.MostraModal = [&] { visto = visor.Memo1->toPlainText(); };
    t.p.dialogos.answerYes();
    t.p.w->Button9->click();
    ui::DBGrid* g = t.pagina->DBGrid2;
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        fb::Query* q = g->DataSet();
        int linha = -1;
        for (q->First(); !q->Eof(); q->Next())
            if (std::as_const(*q).FieldByName(QStringLiteral("CHAVE")).AsString().trimmed() == Chave(n)) linha = q->RecNo() - 1;
        ASSERT_GE(linha, 0);
        const QPoint ponto = g->visualRect(g->model()->index(linha, 0)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, ponto);
        visto.clear();
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, ponto);
        EXPECT_TRUE(visto.contains(QStringLiteral("<!-- nota %1 ç -->").arg(n))) << visto;
    }
    miraduto::FrExibeNfe = nullptr;
}

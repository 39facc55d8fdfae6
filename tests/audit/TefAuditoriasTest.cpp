// The card-sales page of the workbench on a prepared audit database: the
// text import checked whole and written in one transaction, its deletion,
// the drill-down from years to one day against ECF and note sales, and the
// card sales against the declared Simples Nacional sales.

#include "BancadaTeste.h"
#include "CaixasRoteirizadas.h"

#include "audit/TFrAuditoriasTef.h"
#include "imports/ecf/Tdmecf.h"
#include "common/TVarDb.h"
#include "report/Preview.h"
#include "ui/DBGrid.h"
#include "ui/QueryModel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using bancadateste::Bancada;

// The bytes with each '#' made a NUL.
QByteArray ComNul(QByteArray b) { return b.replace('#', '\0'); }

// Six sales, a blank line among them, with an amount with thousands points,
// a negative one, a sixth field and blank kind and identifier.
const QByteArray kSeisLinhas = "05/03/2010\tCREDITO\t1.234,56\tA1\tVISA\r\n"
                               "05/03/2010\tDEBITO\t-50,00\tA2\tMASTER\r\n"
                               "\r\n"
                               "06/03/2010\t   \t10,00\t  \tELO\textra\r\n"
                               "07/03/2010\tCREDITO\t0,01\tA4\tVISA\r\n"
                               "08/03/2010\tCREDITO\t100\tA5\tVISA\r\n"
                               "09/03/2010\tCREDITO\t2.000,00\tA6\tAMEX\r\n";

class Tef : public Bancada {
protected:
    // The ECF store the day view opened on this audit's file is closed with it.
    void TearDown() override {
        if (w) dmecf().LiberaGrade(T()->GradeReducoesDia);
        dmecf().FechaBancoDeDados();
        Bancada::TearDown();
    }
    TFrAuditorias::Tef* T() { return w->PaginaTef; }
    QStringList Linhas(const QString& sql) {
        fb::Query q(emp->db, &emp->tr);
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) c << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString());
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }
    QStringList Vendas() {
        return Linhas(QStringLiteral("SELECT CODESTAB, DATA, TIPO, VALOR, ID, BANDEIRA FROM AUD_13_TEF ORDER BY CODIGO"));
    }
    QStringList Lotes() {
        return Linhas(QStringLiteral("SELECT CODESTAB, DATAINIEXERC, DESCRICAO, ARQUIVO FROM AUD_13_CADIMPTEF ORDER BY CODIGO"));
    }
    QString Arquivo(const char* nome, const QByteArray& texto) {
        const QString caminho = pasta.file(QString::fromLatin1(nome));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(texto);
        return caminho;
    }
    // From the menu: the import list, "Nova Importação" on the file, the
    // title, "Importa" with both questions answered Yes.
    void Importa(const QString& caminho, const QString& titulo) {
        w->MostraPaginaTef();
        T()->Button51->click();
        dialogos.answerOpenFile(caminho).answerYes();
        T()->Button30->click();
        ASSERT_EQ(T()->EditArquivo->text(), caminho);
        T()->EditTitulo->setText(titulo);
        dialogos.answerYes().answerYes();
        T()->Button55->click();
    }
    // Makes the row whose column holds the value current and double-clicks it.
    void DuploClique(ui::DBGrid* g, const QString& coluna, const QString& valor) {
        fb::Query* q = g->DataSet();
        ASSERT_TRUE(q);
        int linha = -1, i = 0;
        for (q->First(); !q->Eof(); q->Next(), ++i)
            if (linha < 0 && q->FieldByName(coluna).AsString() == valor) linha = i;
        ASSERT_GE(linha, 0) << coluna.toStdString() << " " << valor.toStdString();
        q->First();
        for (int k = 0; k < linha; ++k) q->Next();
        const QModelIndex idx = g->model()->index(linha, 0);
        g->setCurrentIndex(idx);
        emit g->doubleClicked(idx);
    }
    template <class T>
    static QStringList Textos(T* const* w, int n) {
        QStringList r;
        for (int i = 0; i < n; ++i) r << w[i]->text();
        return r;
    }
    void Cartao(int codigo, const char* data, const char* valor) {
        Sql(QStringLiteral("INSERT INTO AUD_13_TEF (CODIGO, CODIMPORTA, CODESTAB, DATA, VALOR) VALUES (%1, 1, 101, '%2', %3)")
                .arg(codigo)
                .arg(QLatin1String(data), QLatin1String(valor)));
    }
};

TEST_F(Tef, SixLinesGiveTheBatchAndSixSalesAndTheViewShowsTheirTotal) {
    const QString caminho = Arquivo("tef_marco.txt", kSeisLinhas);
    Importa(caminho, QStringLiteral("TEF MARÇO"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_EQ(Mensagens(), QStringList({QStringLiteral("operação concluída. 6 registros lidos")}));
    EXPECT_EQ(Lotes(), QStringList({QStringLiteral("101|01/01/2010|TEF MARÇO|") + caminho}));
    EXPECT_EQ(Vendas(), QStringList({"101|05/03/2010|CREDITO|1234,56|A1|VISA", "101|05/03/2010|DEBITO|-50|A2|MASTER",
                                     "101|06/03/2010|-|10|-|ELO", "101|07/03/2010|CREDITO|0,01|A4|VISA",
                                     "101|08/03/2010|CREDITO|100|A5|VISA", "101|09/03/2010|CREDITO|2000|A6|AMEX"}));
    // The folder of the file, for the next choice.
    EXPECT_EQ(ini->ReadString(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTA_TEF"), QString()),
              QDir::toNativeSeparators(pasta.path()) + QDir::separator());
    EXPECT_EQ(T()->PaginasImporta->ActivePageIndex(), 0);

    // The import view: its data and the total of its six sales.
    T()->DBGrid12->DataSet()->First();
    emit T()->DBGrid12->doubleClicked(T()->DBGrid12->model()->index(0, 0));
    EXPECT_EQ(T()->PaginasImporta->ActivePageIndex(), 2);
    EXPECT_EQ(T()->DBGrid60->DataSet()->RecordCount(), 6);
    EXPECT_EQ(T()->EditTotalImportacao->text(), QStringLiteral("3.294,57"));
    EXPECT_EQ(T()->DadosImportacao[1]->text(), QStringLiteral("Descrição TEF MARÇO"));
    EXPECT_EQ(T()->DadosImportacao[2]->text(), QStringLiteral("Exercício iniciado em 01/01/2010"));

    // A click on a column title orders the view by that column.
    int coluna = -1;
    for (int i = 0; i < T()->DBGrid60->ColumnCount(); ++i)
        if (T()->DBGrid60->Column(i).FieldName() == QLatin1String("VALOR")) coluna = i;
    ASSERT_GE(coluna, 0);
    emit T()->DBGrid60->titleClicked(coluna);
    QStringList valores;
    fb::Query* v = T()->DBGrid60->DataSet();
    for (v->First(); !v->Eof(); v->Next()) valores << v->FieldByName(QStringLiteral("VALOR")).AsString();
    EXPECT_EQ(valores, QStringList({"-50", "0,01", "10", "100", "1234,56", "2000"}));

    // The same file again is refused when chosen.
    T()->BitBtn58->click();
    dialogos.clear();
    dialogos.answerOpenFile(caminho);
    T()->Button30->click();
    EXPECT_EQ(Mensagens(), QStringList({QStringLiteral("arquivo ") + caminho + QStringLiteral(" já foi importado")}));
    EXPECT_EQ(T()->PaginasImporta->ActivePageIndex(), 0);
}

// The same six sales from a file whose lines end by CR or LF alone.
TEST_F(Tef, LinesEndedByCrOrLfAloneGiveTheSameSales) {
    QByteArray texto = kSeisLinhas;
    texto.replace("\r\n", "\x01");
    const char* const fins[] = {"\r", "\n", "\r\n"};
    for (qsizetype i = 0, n = 0; (i = texto.indexOf('\x01', i)) >= 0; ++n) texto.replace(i, 1, fins[n % 3]);
    texto.chop(1);  // the last line without its end, read and named
    Importa(Arquivo("tef_fins.txt", texto), QStringLiteral("TEF FINS"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Mensagens(), QStringList({QStringLiteral("operação concluída. 6 registros lidos\n"
                                                       "linha 7: última linha sem fim de linha: o arquivo pode estar cortado")}));
    EXPECT_EQ(Vendas(), QStringList({"101|05/03/2010|CREDITO|1234,56|A1|VISA", "101|05/03/2010|DEBITO|-50|A2|MASTER",
                                     "101|06/03/2010|-|10|-|ELO", "101|07/03/2010|CREDITO|0,01|A4|VISA",
                                     "101|08/03/2010|CREDITO|100|A5|VISA", "101|09/03/2010|CREDITO|2000|A6|AMEX"}));
}

// A seventh line that is no sale: nothing at all is written, the line named.
TEST_F(Tef, ABadLineImportsNothingAndIsNamed) {
    struct Caso {
        const char* linha;
        const char* erro;
    };
    const Caso casos[] = {
        {"31/02/2010\tCREDITO\t1,00\tA7\tVISA", "linha 8: campo 1 (DATA): '31/02/2010' não é uma data dd/mm/aaaa"},
        {"2010-03-10\tCREDITO\t1,00\tA7\tVISA", "linha 8: campo 1 (DATA): '2010-03-10' não é uma data dd/mm/aaaa"},
        {"10/03/2010\tCREDITO\t12.50\tA7\tVISA", "linha 8: campo 3 (VALOR): '12.50' não é um número de até 2 casas decimais"},
        {"10/03/2010\tCREDITO\t1,005\tA7\tVISA", "linha 8: campo 3 (VALOR): '1,005' não é um número de até 2 casas decimais"},
        {"10/03/2010\tCREDITO\tabc\tA7\tVISA", "linha 8: campo 3 (VALOR): 'abc' não é um número"},
        {"10/03/2010\tCREDITO A VISTA PARCELADO LOJA 01\t1,00\tA7\tVISA",
         "linha 8: campo 2 (TIPO): texto de 33 caracteres, a coluna guarda até 30"},
        {"10/03/2010\tCREDITO\t1,00\tA7\tBANDEIRA DE NOME MUITO LONGO PARA CABER NA COLUNA X",
         "linha 8: campo 5 (BANDEIRA): texto de 51 caracteres, a coluna guarda até 50"},
        {"10/03/2010\tCREDITO\t1,00\tA7", "linha 8: 4 campo(s), o leiaute pede 5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro);
        dialogos.clear();
        const QString caminho = Arquivo("tef_ruim.txt", kSeisLinhas + QByteArray(c.linha) + "\r\n");
        Importa(caminho, QStringLiteral("RUIM"));
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros().first().contains(QString::fromUtf8(c.erro))) << Erros().first().toStdString();
        EXPECT_TRUE(Erros().first().contains(QStringLiteral("nenhum registro importado")));
        EXPECT_TRUE(Lotes().isEmpty());
        EXPECT_TRUE(Vendas().isEmpty());
    }
}

// Files of every kind through "Importa": a last line cut in its brand is
// read and named, one cut short of its fields left out and named, the lines
// before it stored, a brand padded with blanks stored trimmed, a field of
// megabytes, a NUL and a binary file refuse the file naming
// the line, with the field cut to a readable width, and a file of line ends
// or of nothing writes no batch.
TEST_F(Tef, EveryKindOfFileIsStoredWholeOrRefusedNamingItsLine) {
    const QByteArray enorme(5000000, 'B');
    struct Caso {
        const char* nome;
        QByteArray texto;
        const char* dito;  // part of the message or of the error box
        int vendas;        // sales stored
    };
    const Caso casos[] = {
        {"last line cut", kSeisLinhas + "10/03/2010\tCREDITO\t5,00\tA7\tEL",
         "7 registros lidos\nlinha 8: última linha sem fim de linha: o arquivo pode estar cortado", 7},
        {"5 MB brand", kSeisLinhas + "10/03/2010\tCREDITO\t1,00\tA7\t" + enorme + "\r\n",
         "linha 8: campo 5 (BANDEIRA): texto de 5000000 caracteres, a coluna guarda até 50: 'BBBB", 0},
        {"5 MB amount", kSeisLinhas + "10/03/2010\tCREDITO\t" + enorme + "\tA7\tVISA\r\n",
         "linha 8: campo 3 (VALOR): 'BBBB", 0},
        {"5 MB date", kSeisLinhas + enorme + "\tCREDITO\t1,00\tA7\tVISA\r\n", "linha 8: campo 1 (DATA): 'BBBB", 0},
        // A file cut inside its last amount: that line left out.
        {"last amount cut", kSeisLinhas + "10/03/2010\tCREDITO\t5,0",
         "6 registros lidos\nlinha 8: 3 campo(s), o leiaute pede 5\nlinha 8: última linha sem fim de linha: o arquivo "
         "pode estar cortado; a linha ficou de fora, as anteriores foram lidas",
         6},
        {"a brand padded with blanks", kSeisLinhas + "10/03/2010\tCREDITO\t5,00\tA7\tEL" + QByteArray(50, ' ') + "\r\n",
         "7 registros lidos", 7},
        {"NUL", kSeisLinhas + ComNul("10/03/2010\tCRE#DITO\t1,00\tA7\tVISA\r\n"),
         "linha 8: byte NUL na posição 15", 0},
        {"only CRs", QByteArray(3000, '\r'), "o arquivo não tem nenhuma linha de TEF", 0},
        {"empty", QByteArray(), "o arquivo não tem nenhuma linha de TEF", 0},
        {"a PNG", ComNul("\x89PNG\r\n\x1a\n###\rIHDR##\x01#"), "linha 1: ", 0},
        // A brand written in UTF-8 is stored in its own letters, and said.
        {"UTF-8", kSeisLinhas + QByteArray("10/03/2010\tCREDITO\t5,00\tA7\tCRÉDITO\r\n"),
         "7 registros lidos\nlinha 8: o arquivo está codificado em UTF-8", 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("DELETE FROM AUD_13_TEF"));
        Sql(QStringLiteral("DELETE FROM AUD_13_CADIMPTEF"));
        dialogos.clear();
        Importa(Arquivo("tef_caso.txt", c.texto), QStringLiteral("CASO"));
        const QString dito = (Mensagens() + Erros()).join(QLatin1Char('\n'));
        EXPECT_TRUE(dito.contains(QString::fromUtf8(c.dito))) << dito.left(300).toStdString();
        EXPECT_LT(dito.size(), 1000) << "a field quoted whole";
        if (QByteArray(c.nome).startsWith("5 MB")) EXPECT_TRUE(dito.contains("… (5000000 caracteres)"));
        EXPECT_EQ(Vendas().size(), c.vendas);
        EXPECT_EQ(Lotes().size(), c.vendas > 0 ? 1 : 0);
        // The cut brand is stored as read, and was named.
        if (c.vendas == 7)
            EXPECT_EQ(Vendas().value(6), QByteArray(c.nome) == "UTF-8" ? QStringLiteral("101|10/03/2010|CREDITO|5|A7|CRÉDITO")
                                                                        : QStringLiteral("101|10/03/2010|CREDITO|5|A7|EL"));
    }
}

// The refusal quoting a field of five million characters comes up at once in
// the program's own box.
TEST_F(Tef, TheRefusalOfAFieldOfMegabytesComesUpInTheProgramsBoxAtOnce) {
    testsupport::CaixasRoteirizadas caixas;
    ui::DialogsScope escopo{caixas};
    const QString caminho =
        Arquivo("tef_enorme.txt", kSeisLinhas + "10/03/2010\tCREDITO\t1,00\tA7\t" + QByteArray(5000000, 'B') + "\r\n");
    w->MostraPaginaTef();
    T()->Button51->click();
    caixas.answerOpenFile(caminho).answerYes();
    T()->Button30->click();
    T()->EditTitulo->setText(QStringLiteral("ENORME"));
    caixas.answerYes().answerYes();
    T()->Button55->click();
    ASSERT_EQ(caixas.messages().size(), 1);
    EXPECT_TRUE(caixas.messages()[0].contains("campo 5 (BANDEIRA): texto de 5000000 caracteres, a coluna guarda até 50"));
    EXPECT_EQ(caixas.naoApareceram, 0);
    EXPECT_LT(caixas.maisDemorada, 1000) << "a box took " << caixas.maisDemorada << " ms to come up";
    EXPECT_TRUE(Vendas().isEmpty());
}

// What is missing before the questions stops the import with its message.
TEST_F(Tef, AnImportWithoutFileOrTitleAsksNothing) {
    struct Caso {
        const char *arquivo, *titulo, *mensagem;
    };
    const QString ausente = pasta.file(QStringLiteral("nao_existe.txt"));
    const Caso casos[] = {
        {"", "T", "nome do arquivo a ser importado não foi definido"},
        {"<ausente>", "T", "não foi encontrado"},
        {"<existe>", "  ", "digite uma descrição para esta importação"},
    };
    const QString existe = Arquivo("tef.txt", kSeisLinhas);
    for (const Caso& c : casos) {
        dialogos.clear();
        const QString a = QString::fromLatin1(c.arquivo);
        T()->EditArquivo->setText(a == QLatin1String("<ausente>") ? ausente : a == QLatin1String("<existe>") ? existe : a);
        T()->EditTitulo->setText(QString::fromLatin1(c.titulo));
        T()->Button55->click();
        ASSERT_EQ(Mensagens().size(), 1) << c.mensagem;
        EXPECT_TRUE(Mensagens().first().contains(QString::fromUtf8(c.mensagem))) << Mensagens().first().toStdString();
        EXPECT_TRUE(dialogos.questions().isEmpty());
    }
    EXPECT_TRUE(Lotes().isEmpty());
}

// A statement the database refuses half-way (here a trigger refusing the
// sale of 100,00, the fifth) leaves neither the batch nor the sales before
// it; a deletion whose second statement is refused keeps the sales too.
TEST_F(Tef, AWriteRefusedHalfWayLeavesNothingOfIt) {
    Sql("CREATE EXCEPTION E_TEF_TESTE 'venda recusada'");
    Sql("CREATE TRIGGER TR_TEF_TESTE FOR AUD_13_TEF BEFORE INSERT AS BEGIN "
        "IF (NEW.VALOR = 100) THEN EXCEPTION E_TEF_TESTE; END");
    Importa(Arquivo("tef_recusa.txt", kSeisLinhas), QStringLiteral("RECUSA"));
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros().first().contains(QStringLiteral("venda recusada"))) << Erros().first().toStdString();
    EXPECT_TRUE(Lotes().isEmpty());
    EXPECT_TRUE(Vendas().isEmpty());

    Sql("DROP TRIGGER TR_TEF_TESTE");
    dialogos.clear();
    Importa(Arquivo("tef_aceita.txt", kSeisLinhas), QStringLiteral("ACEITA"));
    ASSERT_EQ(Vendas().size(), 6);
    Sql("CREATE TRIGGER TR_CADIMPTEF_TESTE FOR AUD_13_CADIMPTEF BEFORE DELETE AS BEGIN EXCEPTION E_TEF_TESTE; END");
    T()->ConfirmaDigitado = [](const QString&) { return true; };
    dialogos.clear();
    dialogos.answerYes();
    T()->Button92->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_EQ(Lotes().size(), 1);
    EXPECT_EQ(Vendas().size(), 6);
}

// Deleting an import takes its batch and its rows and leaves another's; a
// failed typed confirmation deletes nothing.
TEST_F(Tef, DeletingAnImportRemovesItsBatchAndRowsOnly) {
    Importa(Arquivo("tef_a.txt", kSeisLinhas), QStringLiteral("A"));
    Importa(Arquivo("tef_b.txt", "10/04/2010\tCREDITO\t5,00\tB1\tVISA\n"), QStringLiteral("B"));
    ASSERT_EQ(Vendas().size(), 7);
    QStringList confirmacoes;
    bool confirma = false;
    T()->ConfirmaDigitado = [&](const QString& p) {
        confirmacoes << p;
        return confirma;
    };
    T()->MostraImportacoesTef();
    DuploClique(T()->DBGrid12, QStringLiteral("DESCRICAO"), QStringLiteral("A"));
    T()->BitBtn58->click();
    dialogos.clear();
    dialogos.answerYes();
    T()->Button92->click();
    EXPECT_EQ(Lotes().size(), 2);
    EXPECT_EQ(Vendas().size(), 7);
    confirma = true;
    dialogos.answerYes();
    T()->Button92->click();
    EXPECT_EQ(confirmacoes, QStringList({"voce realmente quer fazer isso", "voce realmente quer fazer isso"}));
    EXPECT_TRUE(dialogos.questions().at(0).startsWith(QStringLiteral("tem certeza que quer excluir a importação do\nArquivo ")));
    EXPECT_EQ(Lotes().size(), 1);
    EXPECT_TRUE(Lotes().first().contains(QStringLiteral("|B|")));
    EXPECT_EQ(Vendas(), QStringList({"101|10/04/2010|CREDITO|5|B1|VISA"}));
    EXPECT_EQ(Mensagens().last(), QStringLiteral("operação concluída"));
}

// Card 1.000,00 against ECF 600,00 and notes 200,00 in March 2010: the
// same totals from the year down to the day, difference 200,00; the
// yearly box also holds 2011's card sale.
TEST_F(Tef, TheDrillDownFromYearToDayShowsCardEcfAndNoteTotals) {
    Cartao(1, "2010-03-10", "600");
    Cartao(2, "2010-03-10", "400");
    Cartao(3, "2011-01-05", "50");
    Sql("INSERT INTO AUD_ECF150_CAD (CODIGO, CODESTAB, CODIGO_SEFAZ) VALUES (1, 101, 1)");
    Sql("INSERT INTO AUD_ECF151_LEITZ (CODIGO, CODIGOECF, DATA_OPER, AC_VENDA_LIQ, CO_OPER, CO_RED_Z) "
        "VALUES (1, 1, '2010-03-31', 600, 1, 1)");
    // The day's coupons, in cents, in the ECF store the preparation added.
    Sql("INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, DATAINIEMISSAO, TOTLIQUIDO, INDICACANCELA) "
        "VALUES (1, 1, '2010-03-10', 60000, 'N')");
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, VLRTOTNOTA) VALUES (1, 101, '2010-03-10', 200)");

    w->MostraPaginaTef();
    T()->Button52->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Textos(T()->TotaisAnuais, 5), QStringList({"1.050,00", "600,00", "200,00", "800,00", "250,00"}));
    DuploClique(T()->DBGrid29, QStringLiteral("ANO"), QStringLiteral("2010"));
    EXPECT_EQ(T()->PaginasTotais->ActivePageIndex(), 1);
    EXPECT_EQ(Textos(T()->TotaisMensais, 5), QStringList({"1.000,00", "600,00", "200,00", "800,00", "200,00"}));
    DuploClique(T()->DBGrid28, QStringLiteral("MES"), QStringLiteral("3"));
    EXPECT_EQ(T()->PaginasTotais->ActivePageIndex(), 2);
    EXPECT_EQ(Textos(T()->TotaisDiarios, 5), QStringList({"1.000,00", "600,00", "200,00", "800,00", "200,00"}));
    DuploClique(T()->DBGrid30, QStringLiteral("DATA"), QStringLiteral("10/03/2010"));
    EXPECT_EQ(T()->PaginasTotais->ActivePageIndex(), 3);
    EXPECT_EQ(T()->GradeTefDia->DataSet()->RecordCount(), 2);
    EXPECT_EQ(T()->TotalDia->text(), QStringLiteral("1.000,00"));
    // The ECF store holds no reduction Z of that day; the third grid stays
    // empty.
    ASSERT_NE(T()->GradeReducoesDia->dataSource(), nullptr);
    EXPECT_EQ(T()->GradeReducoesDia->DataSet()->RecordCount(), 0);
    EXPECT_EQ(T()->GradeDia3->dataSource(), nullptr);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();

    // Each return goes up one level.
    T()->BitBtn62->click();
    EXPECT_EQ(T()->PaginasTotais->ActivePageIndex(), 2);
    EXPECT_EQ(T()->GradeReducoesDia->dataSource(), nullptr) << "the return gives the store's result back";
    T()->BitBtn31->click();
    EXPECT_EQ(T()->PaginasTotais->ActivePageIndex(), 1);
    T()->BitBtn29->click();
    EXPECT_EQ(T()->PaginasTotais->ActivePageIndex(), 0);

    // The daily comparison of the same day, and with "Com Omissão" only the
    // days whose card sales exceed the documents.
    T()->Button56->click();
    EXPECT_EQ(Textos(T()->TotaisComparacao, 5), QStringList({"1.050,00", "600,00", "200,00", "800,00", "250,00"}));
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, VLRTOTNOTA) VALUES (2, 101, '2011-01-05', 80)");
    T()->CheckBox43->click();
    EXPECT_EQ(Textos(T()->TotaisComparacao, 5), QStringList({"1.000,00", "600,00", "200,00", "800,00", "200,00"}));
}

// The corpus ECF dump imported into the audit database: the card sales'
// day 01/04/2015 shows that day's reduction Z, CRZ 2017 with gross sales
// 8.614,82 (line 12 of the dump).
TEST_F(Tef, TheDayViewShowsTheReductionZOfThatDayFromTheEcfStore) {
    const QString dump = pasta.file(QStringLiteral("01_arquivo.tdm"));
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), dump));
    VarDbImpEcf.cnpj = QStringLiteral("18219329000103");
    ASSERT_TRUE(dmecf().AbreTdmEcfTxt(dump)) << dmecf().Log.join(u'\n').toStdString();
    dmecf().FechaBancoDeDados();
    Cartao(1, "2015-04-01", "500");

    w->MostraPaginaTef();
    T()->Button52->click();
    DuploClique(T()->DBGrid29, QStringLiteral("ANO"), QStringLiteral("2015"));
    DuploClique(T()->DBGrid28, QStringLiteral("MES"), QStringLiteral("4"));
    DuploClique(T()->DBGrid30, QStringLiteral("DATA"), QStringLiteral("01/04/2015"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(T()->TotalDia->text(), QStringLiteral("500,00"));
    ASSERT_NE(T()->GradeReducoesDia->dataSource(), nullptr);
    fb::Query* z = T()->GradeReducoesDia->DataSet();
    ASSERT_EQ(z->RecordCount(), 1);
    z->First();
    EXPECT_EQ(z->FieldByName(QStringLiteral("CRZ")).AsInteger(), 2017);
    EXPECT_EQ(z->FieldByName(QStringLiteral("VENDA_BRUTA_DIA")).AsDecimal(), (fb::Decimal{861482, -2}));
    EXPECT_EQ(z->FieldByName(QStringLiteral("NUMFAB")).AsString(), QStringLiteral("BE050775600700016162"));
    EXPECT_EQ(T()->GradeDia3->dataSource(), nullptr);
}

TEST_F(Tef, WithoutCardSalesTheComparisonsShowZerosAndAnEmptyYearOpensNothing) {
    w->MostraPaginaTef();
    T()->Button56->click();
    EXPECT_EQ(Textos(T()->TotaisComparacao, 5), QStringList({"0,00", "0,00", "0,00", "0,00", "0,00"}));
    T()->BitBtn61->click();
    T()->Button52->click();
    emit T()->DBGrid29->doubleClicked(QModelIndex());
    EXPECT_EQ(Mensagens(), QStringList({"nenhum ano foi selecionado"}));
    EXPECT_EQ(T()->PaginasTotais->ActivePageIndex(), 0);
    T()->BitBtn30->click();
    T()->Button248->click();
    emit T()->DBGrid111->doubleClicked(QModelIndex());
    EXPECT_EQ(T()->PaginasSn->ActivePageIndex(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// March: card 1.000 against 600 declared without and 200 with substitution:
// 800, 200, shares 75 and 25, split 150 and 50. April: card 100 against 500
// declared, nothing to split. The year's DIFERENCA is declared minus card,
// the month's card minus declared.
TEST_F(Tef, CardSalesAgainstTheDeclaredSimplesNacionalSales) {
    Sql("INSERT INTO AUD_150_VENDAS_MES (CODESTAB, ANO, MES, VLR_SEM_SUBST, VLR_COM_SUBST) VALUES (101, 2010, 3, 600, 200)");
    Sql("INSERT INTO AUD_150_VENDAS_MES (CODESTAB, ANO, MES, VLR_SEM_SUBST, VLR_COM_SUBST) VALUES (101, 2010, 4, 500, NULL)");
    Cartao(1, "2010-03-10", "1000");
    Cartao(2, "2010-04-10", "100");

    w->MostraPaginaTef();
    T()->Button246->click();
    fb::Query* m = T()->DBGrid110->DataSet();
    ASSERT_EQ(m->RecordCount(), 2);
    m->First();
    auto campo = [m](const char* c) { return m->FieldByName(QString::fromLatin1(c)).AsDecimal().rescaled(-2).value; };
    EXPECT_EQ(campo("TOTAL_VLR"), 80000);
    EXPECT_EQ(campo("DIFERENCA"), 20000);
    EXPECT_EQ(campo("PERC_SEM_SUBST"), 7500);
    EXPECT_EQ(campo("PERC_COM_SUBST"), 2500);
    EXPECT_EQ(campo("DIF_SEM_SUBST"), 15000);
    EXPECT_EQ(campo("DIF_COM_SUBST"), 5000);
    T()->BitBtn135->click();
    EXPECT_EQ(w->PageControlTab12->ActivePage(), T()->Menu);

    T()->Button248->click();
    EXPECT_EQ(Textos(T()->TotaisAnualSn, 5), QStringList({"1.100,00", "200,00", "1.300,00", "1.100,00", "200,00"}));
    DuploClique(T()->DBGrid111, QStringLiteral("ANO"), QStringLiteral("2010"));
    EXPECT_EQ(T()->PaginasSn->ActivePageIndex(), 1);
    EXPECT_EQ(Textos(T()->TotaisAnoSn, 7),
              QStringList({"1.100,00", "200,00", "1.300,00", "1.100,00", "-200,00", "150,00", "50,00"}));
    // Back on the yearly page, its grid and totals as they were.
    T()->BitBtn139->click();
    EXPECT_EQ(T()->PaginasSn->ActivePageIndex(), 0);
    EXPECT_EQ(Textos(T()->TotaisAnualSn, 5), QStringList({"1.100,00", "200,00", "1.300,00", "1.100,00", "200,00"}));
    EXPECT_EQ(T()->DBGrid111->DataSet()->RecordCount(), 1);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// Every "Exporta Planilha" writes its grid under its own default name: the
// column names, then each row's values between quotes.
TEST_F(Tef, TheSpreadsheetExportsWriteTheirGridsUnderTheirDefaultNames) {
    Sql("INSERT INTO AUD_150_VENDAS_MES (CODESTAB, ANO, MES, VLR_SEM_SUBST, VLR_COM_SUBST) VALUES (101, 2010, 3, 600, 200)");
    Cartao(1, "2010-03-10", "1000");
    w->MostraPaginaTef();
    T()->Button52->click();
    T()->Button246->click();
    T()->Button248->click();
    DuploClique(T()->DBGrid111, QStringLiteral("ANO"), QStringLiteral("2010"));
    struct Caso {
        QPushButton* botao;
        const char *nome, *cabecalho, *linha;
    };
    const Caso casos[] = {
        {T()->Button252, "Batimento_Anual_TEF_SN.csv", "CODESTAB;ANO;TOTAL_TEF;TOTAL_ECF;TOTAL_NF;TOTAL_DOCFISC;DIFERENCA",
         "\"101\";\"2010\";\"1000\";\"0\";\"0\";\"0\";\"1000\""},
        {T()->Button251, "Batimento_Anual_TEF_SN.csv", "ANO;VLR_SEM_SUBST;VLR_COM_SUBST;TOTAL_VLR;TOTAL_TEF;DIFERENCA",
         "\"2010\";\"600\";\"200\";\"800\";\"1000\";\"-200\""},
        {T()->BitBtn141, "Batimento_TEF_SN.csv", nullptr, nullptr},
        {T()->Button250, "BatimentoTEF_SN_2010.csv", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.clear();
        const QString destino = pasta.file(QStringLiteral("exporta.csv"));
        QFile::remove(destino);
        dialogos.answerSaveFile(destino).answerNo();
        c.botao->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        QString sugerido;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::SaveFile) sugerido = s.defaultName;
        EXPECT_TRUE(sugerido.endsWith(QString::fromLatin1(c.nome))) << sugerido.toStdString();
        QFile f(destino);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        ASSERT_GE(linhas.size(), 2);
        if (c.cabecalho) {
            EXPECT_EQ(linhas.at(0), QString::fromLatin1(c.cabecalho));
            EXPECT_EQ(linhas.at(1), QString::fromLatin1(c.linha));
        }
    }
}

// "Imprime" of the daily comparison and of the months of one year print
// what their grids hold.
TEST_F(Tef, TheDailyAndOneYearComparisonsPrintTheirRows) {
    testsupport::TempFolder saida;
    report::RecordingPreviews previews{saida.path()};
    report::PreviewsScope escopoPreviews(previews);
    Sql("INSERT INTO AUD_150_VENDAS_MES (CODESTAB, ANO, MES, VLR_SEM_SUBST, VLR_COM_SUBST) VALUES (101, 2010, 3, 600, 200)");
    Cartao(1, "2010-03-10", "1234.56");
    w->MostraPaginaTef();
    T()->Button56->click();
    T()->BitBtn33->click();
    ASSERT_EQ(previews.count(), 1);
    const QString diario = testsupport::PdfPages(previews.pdfs().last()).value(0).join('\n');
    EXPECT_TRUE(diario.contains(QStringLiteral("COMPARATIVO DAS VENDAS COM DOCUMENTOS FISCAIS"))) << diario.toStdString();
    EXPECT_TRUE(diario.contains(QStringLiteral("1.234,56"))) << diario.toStdString();
    T()->BitBtn61->click();
    T()->Button248->click();
    DuploClique(T()->DBGrid111, QStringLiteral("ANO"), QStringLiteral("2010"));
    T()->BitBtn140->click();
    ASSERT_EQ(previews.count(), 2);
    const QString ano = testsupport::PdfPages(previews.pdfs().last()).value(0).join('\n');
    EXPECT_TRUE(ano.contains(QStringLiteral("1.234,56"))) << ano.toStdString();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

}  // namespace

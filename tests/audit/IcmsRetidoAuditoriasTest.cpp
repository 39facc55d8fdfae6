// The page of the ICMS retained by suppliers on a prepared audit database:
// items of a supplier from another state with their ST amounts, one item of
// a home-state supplier that the page never lists, and what each operation
// stores, over every listed row and over the selected ones.

#include "BancadaTeste.h"

#include "audit/TFrAuditoriasIcmsRetido.h"
#include "ui/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using bancadateste::Bancada;

class IcmsRetidoBancada : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        if (HasFatalFailure()) return;
        Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF, IE_ST_QZ) "
                           "VALUES (1, 1, 'FORNECEDOR SP', 'SP', '123')"));
        Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (2, 2, 'LOCAL', 'QZ')"));
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
                           "VALUES (1, 101, 1, '2010-03-01', '2010-03-05')"));
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
                           "VALUES (2, 101, 2, '2010-03-01', '2010-03-05')"));
        // code, note, ST, retained, for the destination, another ST field
        Item(1, 1, "20.00", "0", "12.50");
        Item(2, 1, "NULL", "NULL", "NULL", "PICMSST = 18");
        Item(3, 1, "7.30", "NULL", "NULL", "MODBCST = '4'");
        Item(4, 1, "4.00", "5.25", "3.00");
        Item(5, 2, "9.00", "9.00", "NULL");  // home-state supplier: never listed
    }
    void Item(int codigo, int nota, const char* st, const char* ret, const char* dest, const char* outro = nullptr) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, NCM, VICMSST, "
                           "VICMSSTRET, VICMSSTDEST) VALUES (%1, %2, 0, 1, '22021000', %3, %4, %5)")
                .arg(codigo)
                .arg(nota)
                .arg(QLatin1String(st), QLatin1String(ret), QLatin1String(dest)));
        if (outro)
            Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET %1 WHERE CODIGO = %2").arg(QLatin1String(outro)).arg(codigo));
    }
    TFrAuditorias::IcmsRetido* R() { return w->RetidoFornecedor; }
    void Abre() {
        ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("IcmsRetidonaNFdeOrigemImportada1Click")));
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    }
    void Clica(const char* nome) {
        auto* b = w->findChild<QPushButton*>(QLatin1String(nome));
        ASSERT_TRUE(b) << nome;
        ASSERT_TRUE(b->isEnabled()) << nome;
        b->click();
    }
    // Marks the listed rows of those items.
    void Seleciona(const QList<qint64>& codigos) {
        fb::Query* q = R()->DBGrid84->DataSet();
        ASSERT_TRUE(q);
        q->RecordCount();
        int linha = 0;
        for (q->First(); !q->Eof(); q->Next(), ++linha)
            if (codigos.contains(q->FieldByName(QStringLiteral("V_CODIGO")).AsInt64()))
                R()->DBGrid84->selectionModel()->select(R()->DBGrid84->model()->index(linha, 0),
                                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        q->First();
    }
    // A column of every item, "code=value" in code order ("-" for NULL,
    // quotes around texts so that the empty text shows).
    QString Coluna(const char* coluna) {
        return ValorNoArquivo(QStringLiteral("SELECT LIST(CODIGO || '=' || COALESCE('''' || TRIM(CAST(%1 AS VARCHAR(20))) || "
                                             "'''', '-'), ' ') FROM (SELECT CODIGO, %1 FROM AUD_ENT001_ITENS ORDER BY CODIGO)")
                                  .arg(QLatin1String(coluna)));
    }
};

TEST_F(IcmsRetidoBancada, AdmittingTakesRetainedElseDestinationElseStTheSameWayOverAllAndOverSelectedRows) {
    // retained 0 and destination 12,50: 12,50; all three NULL: NULL; ST
    // only: 7,30; retained 5,25 before destination 3: 5,25. The home-state
    // item is not listed and keeps NULL.
    const QString esperado = QStringLiteral("1='12.50' 2=- 3='7.30' 4='5.25' 5=-");
    for (bool todos : {true, false}) {
        SCOPED_TRACE(todos ? "all rows" : "selected rows");
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET VRET_ADMITIDA = NULL"));
        Abre();
        if (!todos) Seleciona({1, 2, 3, 4});
        dialogos.answerYes();
        Clica("Button162");
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(dialogos.questions().last(),
                  todos ? QStringLiteral("admite COMO VÁLIDOS todos as retenções pelos fornecedores?")
                        : QStringLiteral("ACEITA as retenções pelos fornecedores nos registros abaixo selecionados\n1, 2, 3, 4?"));
        EXPECT_EQ(Coluna("VRET_ADMITIDA"), esperado);
        // 12,50 + 7,30 + 5,25
        EXPECT_EQ(R()->TotalAdmitido->text(), QStringLiteral("25,05"));
    }
    // Only the selected item changes.
    Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET VRET_ADMITIDA = NULL"));
    Abre();
    Seleciona({3});
    dialogos.answerYes();
    Clica("Button162");
    EXPECT_EQ(Coluna("VRET_ADMITIDA"), QStringLiteral("1=- 2=- 3='7.30' 4=- 5=-"));
    // "Não" writes nothing.
    Abre();
    dialogos.answerNo();
    Clica("Button162");
    EXPECT_EQ(Coluna("VRET_ADMITIDA"), QStringLiteral("1=- 2=- 3='7.30' 4=- 5=-"));
}

TEST_F(IcmsRetidoBancada, TheFourTotalsAreTheSumsOfTheListedRows) {
    Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET VRET_ADMITIDA = 1.10 WHERE CODIGO IN (1, 4, 5)"));
    Abre();
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet13"));
    EXPECT_EQ(R()->DBGrid84->DataSet()->RecordCount(), 4);
    const struct {
        QGroupBox* grupo;
        QLabel* valor;
        const char* titulo;
        const char* total;
    } casos[] = {
        {R()->GrupoSt, R()->TotalSt, " TOTAL ICMS ST: ", "31,30"},                  // 20 + 7,30 + 4
        {R()->GrupoRet, R()->TotalRet, " TOTAL ICMS ST RET: ", "5,25"},             // 0 + 5,25
        {R()->GrupoDest, R()->TotalDest, " TOTAL ICMS ST DEST: ", "15,50"},         // 12,50 + 3
        {R()->GrupoAdmitido, R()->TotalAdmitido, " TOTAL ICMS ST ADMITIDO: ", "2,20"},  // 1,10 + 1,10
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.grupo->title(), QLatin1String(c.titulo));
        EXPECT_EQ(c.valor->text(), QLatin1String(c.total)) << c.titulo;
    }
    // With the sender's ST registration only, the same supplier: same rows;
    // an empty result gives zeros.
    Sql(QStringLiteral("UPDATE AUD_04_EMIT_DESTIN SET IE_ST_QZ = NULL WHERE CODIGO = 1"));
    w->findChild<QCheckBox*>(QStringLiteral("CheckBox41"))->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(R()->DBGrid84->DataSet()->RecordCount(), 0);
    for (QLabel* l : {R()->TotalSt, R()->TotalRet, R()->TotalDest, R()->TotalAdmitido}) EXPECT_EQ(l->text(), QStringLiteral("0,00"));
    // The senders with a home-state ST registration open in the audit query
    // window.
    auto* iest = w->findChild<QPushButton*>(QStringLiteral("Button206"));
    ASSERT_TRUE(iest);
    EXPECT_TRUE(iest->isEnabled());
    EXPECT_EQ(iest->text(), QStringLiteral("Com IEST QZ"));
    // "&Retornar" gives the grid back and goes home.
    Clica("BitBtn85");
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet6"));
    EXPECT_FALSE(R()->DBGrid84->dataSource());
}

TEST_F(IcmsRetidoBancada, AssigningATypedRetentionOnSelectedRowsOnlyAndRefusingBadValues) {
    Abre();
    // Without a selection nothing happens and nothing is asked.
    Clica("Button161");
    EXPECT_TRUE(dialogos.shown().isEmpty());
    Seleciona({2, 4});
    // The cursor on item 4 and the fourth column: the reload keeps both.
    fb::Query* q = R()->DBGrid84->DataSet();
    ASSERT_TRUE(q->Locate(QStringLiteral("V_CODIGO"), 4));
    R()->DBGrid84->setSelectedIndex(3);
    dialogos.answerYes();
    Clica("Button161");
    EXPECT_EQ(R()->DBGrid84->DataSet()->FieldByName(QStringLiteral("V_CODIGO")).AsString(), QStringLiteral("4"));
    EXPECT_EQ(R()->DBGrid84->SelectedIndex(), 3);
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions().last(),
              QStringLiteral("Altera para 17,00 valor admitido como retenção válida nos registros 2, 4?"));
    EXPECT_EQ(Coluna("VRET_ADMITIDA"), QStringLiteral("1=- 2='17.00' 3=- 4='17.00' 5=-"));
    EXPECT_EQ(R()->TotalAdmitido->text(), QStringLiteral("34,00"));

    const struct {
        const char* texto;
        const char* erro;
    } recusados[] = {
        {"abc", "VALOR INVÁLIDO no campo VALOR: 'abc'"},
        {"-1", "(não pode ser negativo)"},
        {"", "VALOR INVÁLIDO no campo VALOR: ''"},
        {"1,2,3", "VALOR INVÁLIDO no campo VALOR: '1,2,3'"},
        {"12.50", "VALOR INVÁLIDO no campo VALOR: '12.50'"},
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(c.texto);
        dialogos.clear();
        Abre();
        Seleciona({1});
        R()->Edit104->setText(QString::fromUtf8(c.texto));
        Clica("Button161");
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros().first().startsWith(QStringLiteral("ERRO ROTINA TFrAuditorias::Button161Click: ")))
            << Erros().first().toStdString();
        EXPECT_TRUE(Erros().first().contains(QString::fromUtf8(c.erro))) << Erros().first().toStdString();
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_EQ(Coluna("VRET_ADMITIDA"), QStringLiteral("1=- 2='17.00' 3=- 4='17.00' 5=-"));
    }
}

TEST_F(IcmsRetidoBancada, StPaidSituationAndNoAnticipationMarks) {
    Abre();
    // "Sim" of ST paid at the source over every listed row: 'S' and Q1.
    dialogos.answerYes();
    Clica("Button281");
    EXPECT_EQ(Coluna("ST_PAGO_NA_FONTE"), QStringLiteral("1='S' 2='S' 3='S' 4='S' 5=-"));
    EXPECT_EQ(Coluna("SITUACAO_ST_FONTE"), QStringLiteral("1='Q1' 2='Q1' 3='Q1' 4='Q1' 5=-"));
    // "Não" on one selected row clears the flag to the empty text and leaves
    // the situation.
    Seleciona({3});
    dialogos.answerYes();
    Clica("Button289");
    EXPECT_EQ(dialogos.questions().last(),
              QStringLiteral("MARCAR / DESMACAR ST JÁ QUITADA para os ítens de entrada codigos 3?"));
    EXPECT_EQ(Coluna("ST_PAGO_NA_FONTE"), QStringLiteral("1='S' 2='S' 3='' 4='S' 5=-"));
    EXPECT_EQ(Coluna("SITUACAO_ST_FONTE"), QStringLiteral("1='Q1' 2='Q1' 3='Q1' 4='Q1' 5=-"));

    // "Definir" needs a situation first.
    dialogos.clear();
    w->ComboBox12->setCurrentIndex(0);
    Clica("Button255");
    EXPECT_EQ(dialogos.messages(),
              QStringList{QStringLiteral("então selecione uma opção para a SITUAÇÃO DA RETENÇÃO das linhas abaixo selecionadas")});
    // D1 on two selected rows after both questions; the second shows the command.
    Abre();
    Seleciona({1, 2});
    w->ComboBox12->setCurrentIndex(1);
    dialogos.answerYes().answerYes();
    Clica("Button255");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions().last(),
              QStringLiteral("UPDATE AUD_ENT001_ITENS\nSET SITUACAO_ST_FONTE = 'D1'\nWHERE CODIGO IN( 1, 2 )?"));
    EXPECT_EQ(Coluna("SITUACAO_ST_FONTE"), QStringLiteral("1='D1' 2='D1' 3='Q1' 4='Q1' 5=-"));
    // A No to the second question writes nothing.
    Abre();
    Seleciona({3});
    w->ComboBox12->setCurrentIndex(3);
    dialogos.answerYes().answerNo();
    Clica("Button255");
    EXPECT_EQ(Coluna("SITUACAO_ST_FONTE"), QStringLiteral("1='D1' 2='D1' 3='Q1' 4='Q1' 5=-"));
    // "APAGAR CAMPO" over every listed row stores the empty text, not NULL.
    Abre();
    w->ComboBox12->setCurrentIndex(5);
    dialogos.answerYes();
    Clica("Button255");
    EXPECT_EQ(Coluna("SITUACAO_ST_FONTE"), QStringLiteral("1='' 2='' 3='' 4='' 5=-"));

    // No to an all-rows question shows the select-first message and writes nothing.
    const struct {
        const char* botao;
        const char* mensagem;
    } recusas[] = {
        {"Button165", "ENTAO,selecione os registros abaixo sobre os quais aplicar o NÃO ANTEIPAR"},
        {"Button281", "Então selecione uma ou mais linhas para realizar a operação"},
        {"Button255", "então selecione as linhas sobre as quais a operação deve ser realizada"},
    };
    w->ComboBox12->setCurrentIndex(2);
    for (const auto& c : recusas) {
        SCOPED_TRACE(c.botao);
        dialogos.clear();
        Abre();
        dialogos.answerNo();
        Clica(c.botao);
        EXPECT_EQ(dialogos.messages(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    EXPECT_EQ(Coluna("NAO_ANTECIPAR"), QStringLiteral("1=- 2=- 3=- 4=- 5=-"));
    EXPECT_EQ(Coluna("SITUACAO_ST_FONTE"), QStringLiteral("1='' 2='' 3='' 4='' 5=-"));
    // NÃO ANTECIPAR: "Sim" on a selected row, then "Não" stores the empty text.
    Abre();
    Seleciona({4});
    dialogos.answerYes();
    Clica("Button165");
    EXPECT_EQ(Coluna("NAO_ANTECIPAR"), QStringLiteral("1=- 2=- 3=- 4='S' 5=-"));
    Abre();
    Seleciona({4});
    dialogos.answerYes();
    Clica("Button290");
    EXPECT_EQ(Coluna("NAO_ANTECIPAR"), QStringLiteral("1=- 2=- 3=- 4='' 5=-"));
}

TEST_F(IcmsRetidoBancada, TwoThousandSelectedRowsAreWrittenInBlocks) {
    // Items 1001..3000, each retained 1,00 and for the destination 2,00.
    Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, NCM, VICMSSTRET, "
                       "VICMSSTDEST) SELECT 1000 + N, 1, 0, 1, '22021000', 1.00, 2.00 FROM (SELECT ROW_NUMBER() OVER () N "
                       "FROM RDB$RELATION_FIELDS A CROSS JOIN RDB$RELATION_FIELDS B ROWS 2000)"));
    Abre();
    fb::Query* q = R()->DBGrid84->DataSet();
    ASSERT_EQ(q->RecordCount(), 2004);
    QList<qint64> todos;
    for (int c = 1001; c <= 3000; ++c) todos << c;
    Seleciona(todos);
    ASSERT_EQ(R()->DBGrid84->SelectedRows().size(), 2000);
    dialogos.answerYes();
    Clica("Button162");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").left(300).toStdString();
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) || ' ' || SUM(VRET_ADMITIDA) FROM AUD_ENT001_ITENS "
                                            "WHERE VRET_ADMITIDA IS NOT NULL")),
              QStringLiteral("2000 2000.00"));
    EXPECT_EQ(R()->TotalAdmitido->text(), QStringLiteral("2.000,00"));
    // Then "ATRIBUI" 0,50 on the same selection.
    Seleciona(todos);
    R()->Edit104->setText(QStringLiteral("0,50"));
    dialogos.answerYes();
    Clica("Button161");
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) || ' ' || SUM(VRET_ADMITIDA) FROM AUD_ENT001_ITENS "
                                            "WHERE VRET_ADMITIDA IS NOT NULL")),
              QStringLiteral("2000 1000.00"));
}

TEST_F(IcmsRetidoBancada, AFailedStatementOverAllRowsLeavesEveryRowAsItWas) {
    Abre();
    // A check that refuses the mark on item 4 only.
    Sql(QStringLiteral("ALTER TABLE AUD_ENT001_ITENS ADD CONSTRAINT CK_TESTE_RETIDO CHECK (CODIGO <> 4 OR "
                       "NAO_ANTECIPAR IS NULL)"));
    dialogos.answerYes();
    Clica("Button165");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros().first().startsWith(QStringLiteral("ERRO ROTINA TFrAuditorias::Button70Click: ")));
    EXPECT_EQ(Coluna("NAO_ANTECIPAR"), QStringLiteral("1=- 2=- 3=- 4=- 5=-"));
}

TEST_F(IcmsRetidoBancada, TheExportWritesTheListedRowsUnderItsDefaultName) {
    Abre();
    dialogos.answerSaveFile(QString());
    Clica("Button214");
    const QString arquivo = pasta.file(QStringLiteral("retido.txt"));
    EXPECT_FALSE(QFile::exists(arquivo));
    dialogos.answerSaveFile(arquivo).answerNo();
    Clica("Button214");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    const auto& salvar = dialogos.shown().first();
    EXPECT_TRUE(salvar.defaultName.endsWith(QStringLiteral("IcmsRetidoFonte.txt"))) << salvar.defaultName.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The names' line, then one line per listed item.
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("\"V_CODIGONOTA\";\"V_CODIGO\""))) << linhas[0].toStdString();
}

}  // namespace

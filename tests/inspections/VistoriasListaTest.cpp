// The process list of the inspection window and its details page: the
// order number drawn for a row, the conclusion toggled, the filter and the
// title-click order across reloads, and the details of one process.

#include "VistoriaJanela.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Adds a search for a grid column by field name, so that the tests depend neither on the position
// of a column nor on its being shown.
class VistoriasLista : public VistoriaJanela {
protected:
    // Gives the index that DBGrid1TitleClick expects, or -1 when no column shows the field, which
    // also serves to check that a column has gone.
    int ColunaDe(const char* campo) {
        for (int i = 0; i < w->DBGrid1->ColumnCount(); ++i)
            if (w->DBGrid1->Column(i).FieldName() == QLatin1String(campo)) return i;
        return -1;
    }
};

TEST_F(VistoriasLista, TheNextOrderNumberGoesOnlyToARowWithoutOne) {
    Registros();
    Processo("100");
    Processo("200", 123, 77, 1001, "7");
    w->MostraProcessos(QString());
    // Read before the first press: the refusal and the No must both leave the generator at this
    // value, and only the Yes may take antes + 1.
    const int antes = Gerador("N_ORDEM_VIST_PROC");

    VaiPara("200");
    w->Button54Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"O registro TALPO 200 abaixo já possui o número de ordem 7"});
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Gerador("N_ORDEM_VIST_PROC"), antes);

    // No to the question draws nothing.
    VaiPara("100");
    dialogs.answerNo();
    w->Button54Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"atribui o próximo número de ordem ao processo TALPO 100 abaixo?"});
    EXPECT_EQ(Gerador("N_ORDEM_VIST_PROC"), antes);
    EXPECT_EQ(Linha("100", "N_ORDEM"), "");

    dialogs.answerYes();
    w->Button54Click();
    // The new number comes from the generator, whatever numbers the rows already hold; the 7 that
    // process 200 was entered with stays as it was.
    EXPECT_EQ(Linha("100", "N_ORDEM"), QString::number(antes + 1));
    EXPECT_EQ(Linha("200", "N_ORDEM"), "7");
    // The list is reloaded on the same process.
    EXPECT_EQ(Atual(), "100");
    EXPECT_EQ(Atual("N_ORDEM"), QString::number(antes + 1));
}

TEST_F(VistoriasLista, ConcluidoTwiceReturnsTheProcessToOpen) {
    Registros();
    Processo("100");
    Processo("200");
    w->MostraProcessos(QString());
    VaiPara("100");
    w->DBGrid1DblClick();
    EXPECT_EQ(Pagina(), "TabSheet5");
    // One button serves both directions: it sets CONTROLE to 1 on an open process and empties it
    // on a concluded one, and shows the list again each time.
    w->Button67Click();
    EXPECT_EQ(Linha("100", "CONTROLE"), "1");
    EXPECT_EQ(Pagina(), "TabSheet1");
    // Not concluded only: the process left the list.
    EXPECT_EQ(Lista(), QStringList{"200"});
    w->RadioConcluidos->setChecked(true);
    // The handler is called by hand after the radio button is set, since that is the step that
    // reloads the list.
    w->RadioGroup1Click();
    EXPECT_EQ(Lista(), QStringList{"100"});
    EXPECT_EQ(Lista("CONCLUIDO"), QStringList{"SIM"});
    // No search is needed: the list holds only process 100, so it is the current row.
    w->DBGrid1DblClick();
    w->Button67Click();
    EXPECT_EQ(Linha("100", "CONTROLE"), "");
    // The filter still asks for concluded processes, so the one just reopened drops out and
    // nothing is left.
    EXPECT_TRUE(Lista().isEmpty());
    w->RadioTodos->setChecked(true);
    w->RadioGroup1Click();
    EXPECT_EQ(Lista(), (QStringList{"100", "200"}));
}

TEST_F(VistoriasLista, TheFilterReloadsInTheDefaultOrderAndLaterReloadsKeepTheTitleClickOrder) {
    Registros();
    // Number order 100, 200, 300; order-number order 300, 200, 100.
    Processo("100", 123, 77, 1001, "3");
    Processo("200", 123, 77, 1001, "2");
    Processo("300", 123, 77, 1001, "1");
    w->MostraProcessos(QString());
    EXPECT_EQ(Lista(), (QStringList{"100", "200", "300"}));
    // The column has to be there at the start, or the -1 checked later would not show that the
    // check box removed it.
    ASSERT_GE(ColunaDe("TALPO_FORMAT"), 0);

    VaiPara("100");
    w->DBGrid1TitleClick(ColunaDe("N_ORDEM"));
    EXPECT_EQ(Lista(), (QStringList{"300", "200", "100"}));
    EXPECT_EQ(Atual(), "100");

    w->RadioTodos->setChecked(true);
    // The new filter shows 100, 200, 300 again but does not forget the clicked title: the next
    // reload, by the check box, comes back as 300, 200, 100.
    w->RadioGroup1Click();
    EXPECT_EQ(Lista(), (QStringList{"100", "200", "300"}));

    // "Talpo formatado" reloads in the stored order, on the same process.
    VaiPara("200");
    w->CheckBox1->setChecked(false);
    w->CheckBox1Click();
    EXPECT_EQ(Lista(), (QStringList{"300", "200", "100"}));
    EXPECT_EQ(Atual(), "200");
    EXPECT_EQ(ColunaDe("TALPO_FORMAT"), -1);
    // So does "Concluído", which shows the list again.
    VaiPara("300");
    // The process is concluded by this press but stays in view, because the filter is on all
    // processes; hence still three rows.
    w->Button67Click();
    EXPECT_EQ(Lista(), (QStringList{"300", "200", "100"}));
}

TEST_F(VistoriasLista, TheDetailsShowTheProcessItsRegistersAndItsSituation) {
    Registros();
    Processo("12345678901");
    // Its situation is not registered: the situation lines keep what the
    // last process showed.
    Processo("99", 456, 88, 2002);
    Sql("UPDATE VIST_PROC_CAD2 SET COD_SITUACAO = 9 WHERE NUMERO_TALPO = '99'");
    Sql("INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO, PARECER_TEXTO) VALUES (3, '12345678901', 'DEFIRO')");
    w->MostraProcessos(QString());
    VaiPara("12345678901");
    w->DBGrid1DblClick();
    ASSERT_EQ(Pagina(), "TabSheet5");
    // Pairs of a detail's name and the text it must show. Codes and descriptions are separate
    // details, as TIPO "2" beside TIPO_DE_PROCESSO, dates print day first, and a deadline that is
    // not set shows as empty text.
    const std::pair<const char*, const char*> esperados[] = {
        {"NUMERO_TALPO", "12345678901"},
        {"CATEGORIA_PROCESSO", "VIST_PROC_CATEG UM"},
        {"TIPO_DE_PROCESSO", "VIST_PROC_TIPOS DOIS"},
        {"FORMATO_PROCESSO", "VIST_PROC_FORMATOS UM"},
        {"TIPO", "2"},
        {"OS_NUMERO", "77"},
        {"OS_DATA", "01/03/2024"},
        {"OS_PRAZO", ""},
        {"PERIODO_FISC_INI", "01/01/2023"},
        {"PERIODO_FISC_FIM", "31/12/2023"},
        {"SERVIDOR", "123 - JOSE DA SILVA"},
        {"CADASTRO", "123"},
        {"CARGO", "AUDITOR"},
        {"NOME_CONTRIBUINTE", "ALFA COMERCIO LTDA"},
        {"CNPJ", "11222333000181"},
        {"INSCRICAO", "1001"},
        {"NOME_FANTASIA", "ALFA"},
        {"LOGRADOURO", "RUA DAS FLORES"},
        {"END_MUNICIPIO", "PALMAS"},
        {"MOT_CODIGO", "5"},
        {"MOT_DESCRICAO", "EM ANALISE"},
        {"MOT_TEXTO_LEGAL", "ART. 5"},
        {"MOT_TEXTO_PARECER", "AGUARDA"},
    };
    for (const auto& [id, texto] : esperados) EXPECT_EQ(w->Detalhe(id)->text(), texto) << id;
    fb::Query* pareceres = w->DBGrid5->DataSet();
    ASSERT_TRUE(pareceres && pareceres->Active());
    // The opinions follow the process on show: one row here, none for process 99 further down.
    EXPECT_EQ(pareceres->RecordCount(), 1);
    EXPECT_EQ(pareceres->FieldByName("PARECER_TEXTO").AsString(), "DEFIRO");
    // "duplica" does nothing.
    EXPECT_TRUE(w->Button20->isEnabled());
    EXPECT_TRUE(w->Button21->isEnabled());
    EXPECT_FALSE(w->Button72->isEnabled());

    w->BitBtn7Click();
    VaiPara("99");
    w->DBGrid1DblClick();
    EXPECT_EQ(w->Detalhe("SERVIDOR")->text(), "456 - ANA LIMA");
    EXPECT_EQ(w->Detalhe("OS_DATA")->text(), "10/02/2025");
    EXPECT_EQ(w->Detalhe("MOT_DESCRICAO")->text(), "EM ANALISE");
    EXPECT_EQ(w->DBGrid5->DataSet()->RecordCount(), 0);
}

TEST_F(VistoriasLista, EscClosesTheWindowAndGivesBackEveryQuery) {
    Registros();
    Processo("100");
    const int antes = dm->pool().Ocupados();
    w->MostraProcessos(QString());
    w->DBGrid1DblClick();
    w->Button12Click();
    EXPECT_EQ(Pagina(), "TabSheet7");
    // The pool count tells the queries in use: three with the list, the details and the term page
    // open, two once the term page is left, and none of them after the window closes.
    EXPECT_EQ(dm->pool().Ocupados(), antes + 3);
    w->BitBtn28Click();
    EXPECT_EQ(Pagina(), "TabSheet5");
    EXPECT_EQ(dm->pool().Ocupados(), antes + 2);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the result can be read on the next line.
    // The window object still exists then, so the queries were given back by closing and not by
    // its destructor.
    QApplication::sendEvent(w.get(), &esc);
    EXPECT_EQ(w->result(), int(QDialog::Rejected));
    EXPECT_EQ(dm->pool().Ocupados(), antes);
}

}  // namespace

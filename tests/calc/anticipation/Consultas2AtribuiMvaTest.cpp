// The attribution of MVA codes and direct percentages over the grouped entry
// items: a command reaches exactly the items its rows count. The audit is
// the one of AtribuiMvaTeste.h.

#include "AtribuiMvaTeste.h"
#include "MvaEmpresaTeste.h"
#include "TestSupport.h"
#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadastros.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {


// Each case: the mode, the rows marked (none: every row after the two
// questions), "Atribui aos Sem MVA", the value typed and the items that
// must receive it.
struct Caso {
    const char* nome;
    // True runs the case through the percentage page, where the command writes the column MVA;
    // false through the code page, where it writes COD_MVA. The flag also picks the radio buttons,
    // the box, the button and the Executa method, so each of them has to agree with it.
    bool direto;
    // Each key reads "NCM|ANO|CFOP|CST|COD_MVA", and an empty part stands for NULL.
    // "01012100|2024|6102||" is thus the row with neither CST nor code.
    QStringList linhas;
    bool soSemMva;
    const char* valor;
    // CODIGO of the items that must change. The whole column is compared afterwards, so an item
    // left out of this list must keep the value it had.
    QList<int> itens;
    // The text read back from the column, with a comma as the decimal separator, as in "35,5".
    const char* gravado;
};

// "CFOP" of the " CADASTROS " group opens the CFOP register of the audit
// register window.
TEST_F(AtribuiMva, TheCfopButtonOpensTheAuditCfopRegister) {
    TFrCadastros& cadastros = JanelaSobDemanda(FrCadastros);
    QString pagina;
    // Stands in for the modal loop, so the click returns without a user. The page has to be read
    // here, while the register counts as shown.
    cadastros.MostraModal = [&] {
        pagina = cadastros.PaginaVisivel()->parentWidget()->objectName();
        return 2;
    };
    // The button is looked up by object name, and findChild gives null when there is none, hence
    // the ASSERT before the pointer is used.
    auto* b = janela->findChild<QPushButton*>(QStringLiteral("Button94"));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled());
    b->click();
    EXPECT_EQ(pagina, QStringLiteral("TabSheet10_1_1"));
    // Once the window has been left, its grid must no longer hold a data source.
    EXPECT_EQ(cadastros.DBGrid47->dataSource(), nullptr);
    delete FrCadastros;
}

// "<<< Tabelas" of both sub-pages: the subitem picked in the company's MVA
// tables goes into the code box; Esc leaves the box as it was.
TEST_F(AtribuiMva, TheTablesPickerWritesTheChosenSubitemsCode) {
    mvaempresateste::Semeia([this](const QString& s) { Sql(s); });
    // Hides the Caso of the file's scope inside this test only; the two have nothing in common but
    // the name.
    struct Caso {
        QPushButton* botao;
        QLineEdit* caixa;
        int subitem;
        const char* esperado;
    };
    // The order matters. The second case picks nothing (sub-item 0, the Esc) and expects "21",
    // which is the text the first case left in the same box.
    const Caso casos[] = {{p->Button23, p->Edit4, 21, "21"}, {p->Button23, p->Edit4, 0, "21"},
                          {p->Button26, p->Edit5, 20, "20"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.subitem);
        ASSERT_TRUE(c.botao->isEnabled());
        // The choice must be scripted before the click, because the click opens the picker and
        // returns only after it has been answered.
        mvaempresateste::Roteiro(c.subitem);
        c.botao->click();
        EXPECT_EQ(c.caixa->text(), QLatin1String(c.esperado));
    }
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join(" | ").toStdString();
    delete FrCadastros;
}

TEST_F(AtribuiMva, EachCommandChangesExactlyTheItemsItsRowsCount) {
    const QString g6102 = QStringLiteral("01012100|2024|6102|060|");
    // The audit gives each item a different reason to be reached or left out, so a condition lost
    // from the command shows as an extra item. For g6102, code mode reaches item 1 alone, while
    // direct mode also takes item 6, whose code is no key there, and item 7 of the home state.
    const std::vector<Caso> casos = {
        // Not items 5 (2023), 7 (home state) nor 8 (establishment 2).
        {"one row by code", false, {g6102}, true, "41", {1}, "41"},
        // Each row keeps its own CFOP, not the CFOP of the row with the focus.
        {"rows of two CFOPs", false, {g6102, QStringLiteral("01012100|2024|6403|060|")}, true, "41", {1, 3}, "41"},
        {"the NULL CST row", false, {QStringLiteral("01012100|2024|6102||")}, true, "41", {2}, "41"},
        {"the NCM with an apostrophe", false, {QStringLiteral("2203'00|2024|6102|060|")}, true, "41", {4}, "41"},
        {"the 2023 row", false, {QStringLiteral("01012100|2023|6102|060|")}, true, "41", {5}, "41"},
        // Its items already have code 40: the row's own code is its condition.
        {"a row with a code, to all", false, {QStringLiteral("01012100|2024|6102|060|40")}, false, "41", {6}, "41"},
        {"all rows, to those without MVA", false, {}, true, "41", {1, 2, 3, 4, 5}, "41"},
        {"all rows, to all", false, {}, false, "41", {1, 2, 3, 4, 5, 6}, "41"},
        // Direct mode counts the establishment's items of every state.
        {"one row direct", true, {g6102}, true, "35,5", {1, 6, 7}, "35,5"},
        {"all rows direct, to all", true, {}, false, "7,25", {1, 2, 3, 4, 5, 6, 7}, "7,25"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case writes to the items, so they go back to the starting state first: no
        // percentage anywhere and code 40 on item 6 only. Without this, "to those without MVA"
        // would skip the items filled by the case before.
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET MVA = NULL, COD_MVA = NULL"));
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET COD_MVA = 40 WHERE CODIGO = 6"));
        dialogos.clear();
        // The steps given to Mostrando run while the window is shown, that is, inside the Executa
        // call further down. Everything they capture by reference must live until then, and their
        // results can be read only after that call.
        Mostrando([&] {
            (c.direto ? p->RadioButton8 : p->RadioButton2)->setChecked(c.soSemMva);
            (c.direto ? p->RadioButton7 : p->RadioButton1)->setChecked(!c.soSemMva);
            (c.direto ? p->Edit7 : p->Edit4)->setText(QLatin1String(c.valor));
            // With no row marked the command takes every row, so a mark left over would turn an
            // "all rows" case into a narrower one.
            p->DBGrid12->ClearSelectedRows();
            for (const QString& l : c.linhas) Marca(l);
            // Marked rows: the NCM question and the command; all rows: the
            // two questions of the grid, the question of all and the command.
            for (int i = 0; i < (c.linhas.isEmpty() ? 4 : 2); ++i) dialogos.answerYes();
            (c.direto ? p->Button34 : p->Button25)->click();
        });
        if (c.direto)
            janela->ExecutaAtribuiMvaDireto();
        else
            janela->ExecutaAtribuiCodMva();
        // Every scripted answer must have been used. An answer left over means that the command
        // asked fewer questions than the case expects, even if the items came out right.
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(Mensagens(true), QStringList());
        const QString coluna = c.direto ? QStringLiteral("MVA") : QStringLiteral("COD_MVA");
        // Esperado builds the column for all eight items from the starting state and puts the
        // written value on the listed ones. For "one row by code" that is 41 on item 1, 40 still
        // on item 6 and nothing on the others.
        EXPECT_EQ(Itens(c.direto ? "MVA" : "COD_MVA"), Esperado(coluna, c.itens, QLatin1String(c.gravado)));
    }
}

TEST_F(AtribuiMva, AfterAWriteTheGridShowsTheNewCountsOnTheSameMode) {
    QStringList linhas;
    Mostrando([&] {
        p->Edit4->setText(QStringLiteral("41"));
        p->DBGrid12->ClearSelectedRows();
        Marca(QStringLiteral("01012100|2024|6102|060|"));
        dialogos.answerYes().answerYes();
        p->Button25->click();
        // Read inside the steps, right after the command, because the grid has no data source any
        // more once the window closes.
        linhas = Grade(p->DBGrid12, {"NCM", "ANO", "CFOP", "CST", "COD_MVA", "QUANT"});
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_EQ(Ativa(p->PageControlTab5_1), p->TabSheet5_1_1);
    // The group of item 1 now carries code 41.
    EXPECT_TRUE(linhas.contains(QStringLiteral("01012100|2024|6102|060|41|1"))) << linhas.join(' ').toStdString();
    // Item 1 was the only item of the group without code, so that row must be gone and not merely
    // have a new row beside it.
    EXPECT_FALSE(linhas.contains(QStringLiteral("01012100|2024|6102|060||1")));
    // The grid is given back when the window closes.
    EXPECT_EQ(p->DBGrid12->dataSource(), nullptr);
}

// Boxes that cannot be written: nothing is asked and nothing changes; an
// empty box writes NULL only after the question that says so.
struct CasoValor {
    const char* nome;
    // Also decides which column is read back: COD_MVA, where item 6 starts with 40, or MVA, where
    // it starts empty. A refused value therefore leaves "40" in the code cases and "" in the
    // percentage cases.
    bool direto;
    const char* valor;
    // An empty list together with an error means that the value must be turned down before any
    // question appears.
    std::vector<bool> respostas;  // the questions answered, in order
    const char* erro;             // start of the error shown, empty for none
    const char* gravado;          // the value item 6 ends with
};

TEST_F(AtribuiMva, TheTypedValueMustBeAKnownCodeOrAStrictAmount) {
    // Codes must be whole numbers above zero that exist among the sub-items: 99 is well formed but
    // unknown, while "4a" and "0" are invalid in themselves. The empty box is the one input that
    // asks an extra question, so it takes three answers where "40,5" takes two.
    const std::vector<CasoValor> casos = {
        {"a code not among the sub-items", false, "99", {}, "código de MVA 99 não encontrado", "40"},
        {"a code that is no number", false, "4a", {}, "código de MVA inválido", "40"},
        {"code zero", false, "0", {}, "código de MVA inválido", "40"},
        {"an empty code refused", false, "", {false}, "", "40"},
        // The question about the empty box, the NCM question, the command.
        {"an empty code confirmed", false, "", {true, true, true}, "", ""},
        // A point is no decimal separator: "40.5" is not 405.
        {"a percentage with a point", true, "40.5", {}, "VALOR INVÁLIDO", ""},
        {"a percentage that is no number", true, "abc", {}, "VALOR INVÁLIDO", ""},
        {"a percentage with a comma", true, "40,5", {true, true}, "", "40,5"},
    };
    for (const CasoValor& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET MVA = NULL, COD_MVA = NULL"));
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET COD_MVA = 40 WHERE CODIGO = 6"));
        dialogos.clear();
        for (bool r : c.respostas) dialogos.answerQuestion(r);
        Mostrando([&] {
            (c.direto ? p->RadioButton7 : p->RadioButton1)->setChecked(true);
            (c.direto ? p->Edit7 : p->Edit4)->setText(QLatin1String(c.valor));
            p->DBGrid12->ClearSelectedRows();
            // In code mode the row's own code is part of its key, so the mark needs the ending
            // "40" to reach item 6. In direct mode the key ends empty and the row covers item 6
            // together with the others of its group.
            Marca(QStringLiteral("01012100|2024|6102|060|") + (c.direto ? QString() : QStringLiteral("40")));
            (c.direto ? p->Button34 : p->Button25)->click();
        });
        if (c.direto)
            janela->ExecutaAtribuiMvaDireto();
        else
            janela->ExecutaAtribuiCodMva();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        const QStringList erros = Mensagens(true);
        if (*c.erro) {
            ASSERT_EQ(erros.size(), 1);
            EXPECT_TRUE(erros[0].contains(QString::fromUtf8(c.erro))) << erros[0].toStdString();
            // The box is checked first: a user must not confirm a command that is then refused for
            // its value.
            EXPECT_TRUE(dialogos.questions().isEmpty());
        } else {
            EXPECT_TRUE(erros.isEmpty());
        }
        // Only the empty code cases come here. The warning must be the first question, ahead of
        // those about the rows, so that refusing it ends the command at once.
        if (QLatin1String(c.valor).isEmpty()) {
            ASSERT_FALSE(dialogos.questions().isEmpty());
            EXPECT_TRUE(dialogos.questions()[0].contains(QStringLiteral("SEM CÓDIGO DE MVA")));
        }
        const QStringList itens = Itens(c.direto ? "MVA" : "COD_MVA");
        // The list starts at item 1, so index 5 is item 6.
        EXPECT_EQ(itens.value(5), QStringLiteral("6=") + QString::fromUtf8(c.gravado));
    }
}

TEST_F(AtribuiMva, ACommandRefusedHalfWayLeavesEveryItemAsItWas) {
    Sql(QStringLiteral("CREATE EXCEPTION E_RECUSA 'item recusado'"));
    // Item 4 is alone in its group, the NCM with the apostrophe. The refusal thus hits one group
    // out of several, and the changes made for the other groups must be undone with it.
    Sql(QStringLiteral("CREATE TRIGGER T_RECUSA FOR AUD_ENT001_ITENS BEFORE UPDATE AS BEGIN "
                       "IF (NEW.CODIGO = 4) THEN EXCEPTION E_RECUSA; END"));
    const QStringList antes = Itens("COD_MVA");
    Mostrando([&] {
        p->RadioButton1->setChecked(true);
        p->Edit4->setText(QStringLiteral("41"));
        p->DBGrid12->ClearSelectedRows();
        // No row is marked, so four answers are needed: the two questions of the grid, the
        // question of all and the command. With fewer, the update that the trigger refuses would
        // not be reached.
        dialogos.answerYes().answerYes().answerYes().answerYes();
        p->Button25->click();
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    ASSERT_EQ(Mensagens(true).size(), 1);
    EXPECT_TRUE(Mensagens(true)[0].contains(QStringLiteral("item recusado"))) << Mensagens(true)[0].toStdString();
    // Compares all eight items, not just item 4: a transaction committed group by group would
    // leave some of them with 41.
    EXPECT_EQ(Itens("COD_MVA"), antes);
}

TEST_F(AtribuiMva, RefusingAQuestionChangesNothing) {
    // The first and the second question of all rows, the question of all,
    // the command.
    const std::vector<std::vector<bool>> respostas = {
        {false}, {true, false}, {true, true, false}, {true, true, true, false}};
    // Each list ends with its only No. As all answers must be used and none is left for a further
    // question, the command has to reach that question and stop there. The size of the list names
    // the failing step in the trace.
    for (const auto& r : respostas) {
        SCOPED_TRACE(r.size());
        dialogos.clear();
        for (bool s : r) dialogos.answerQuestion(s);
        Mostrando([&] {
            p->RadioButton1->setChecked(true);
            p->Edit4->setText(QStringLiteral("41"));
            p->DBGrid12->ClearSelectedRows();
            p->Button25->click();
        });
        janela->ExecutaAtribuiCodMva();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        // With no item listed, Esperado gives the untouched column, in which item 6 has its 40.
        EXPECT_EQ(Itens("COD_MVA"), Esperado(QStringLiteral("COD_MVA"), {}, QString()));
    }
}

// The detail of the grouped row 01012100 / 2024 / 6102 / 060 lists items 1
// and 6 in both modes (the establishment's items from other states; the MVA
// of the group is no key of the detail).
struct CasoDetalhe {
    const char* nome;
    bool direto;
    QList<int> marcados;  // the detail rows marked; none: every row
    bool todos;           // "Atribui a Todos"
    // "S" and "N" are not typed anywhere: they choose the mark or the unmark button. Any other
    // text goes into the box of the mode.
    const char* valor;    // the box, or "S"/"N" for the NÃO ANTECIPAR marks
    const char* coluna;
    QStringList esperado;  // items 1 to 8 afterwards
};

TEST_F(AtribuiMva, TheDetailWritesTheItemsItListsAndTheGroupsFollowOnReturn) {
    // Starts from the untouched column and replaces the listed items; item k is at index k - 1.
    // For COD_MVA with {1, "41"} the result has "1=41" and keeps "6=40".
    const auto lista = [](const char* coluna, std::initializer_list<std::pair<int, const char*>> v) {
        QStringList r = Esperado(QLatin1String(coluna), {}, QString());
        for (const auto& [k, t] : v) r[k - 1] = QString::number(k) + QLatin1Char('=') + QLatin1String(t);
        return r;
    };
    // The NAO_ANTECIPAR cases build their list with "MVA" because that starting column is empty
    // for all items; "COD_MVA" would put 40 on item 6. Unmarking stores "N" and does not go back
    // to NULL.
    const std::vector<CasoDetalhe> casos = {
        {"a marked item, code", false, {1}, false, "41", "COD_MVA", lista("COD_MVA", {{1, "41"}})},
        // Item 6 keeps its code 40.
        {"every item without a code", false, {}, false, "41", "COD_MVA", lista("COD_MVA", {{1, "41"}})},
        {"every item, code", false, {}, true, "41", "COD_MVA", lista("COD_MVA", {{1, "41"}, {6, "41"}})},
        // Item 7 of the home state is not listed, so not written.
        {"every item, percentage", true, {}, true, "12,5", "MVA", lista("MVA", {{1, "12,5"}, {6, "12,5"}})},
        {"mark every item", false, {}, true, "S", "NAO_ANTECIPAR", lista("MVA", {{1, "S"}, {6, "S"}})},
        {"unmark a marked item", false, {6}, true, "N", "NAO_ANTECIPAR", lista("MVA", {{6, "N"}})},
    };
    for (const CasoDetalhe& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET MVA = NULL, COD_MVA = NULL, NAO_ANTECIPAR = NULL"));
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET COD_MVA = 40 WHERE CODIGO = 6"));
        dialogos.clear();
        QStringList detalhe, grupos;
        QWidget* depois = nullptr;
        Mostrando([&] {
            p->DBGrid12->ClearSelectedRows();
            Marca(QStringLiteral("01012100|2024|6102|060|"));
            // The double click opens the detail of the row that Marca has just made current, so
            // the two calls must stay in this order.
            DuploClique(p->DBGrid12);
            detalhe = Grade(p->DBGrid13, {"CODIGO"});
            // Sorted so that the check depends on which items are listed and not on the order in
            // which the detail shows them.
            detalhe.sort();
            ui::DBGrid* g = p->DBGrid13;
            g->ClearSelectedRows();
            for (int k : c.marcados) {
                // Marking works on the current row, so the cursor has to be moved to the item
                // first.
                Posiciona(g, "CODIGO", QString::number(k));
                g->setCurrentRowSelected(true);
            }
            // Marked rows: the question with the keys; every row: the two
            // questions of the grid and the question of all; the direct
            // percentage then shows its command.
            for (int i = 0; i < (c.marcados.isEmpty() ? 3 : 1) + (c.direto ? 1 : 0); ++i) dialogos.answerYes();
            const QString v = QLatin1String(c.valor);
            if (v == QLatin1String("S") || v == QLatin1String("N")) {
                (v == QLatin1String("S") ? p->Button37 : p->Button33)->click();
            } else {
                (c.direto ? p->RadioButton9 : p->RadioButton3)->setChecked(c.todos);
                (c.direto ? p->RadioButton10 : p->RadioButton4)->setChecked(!c.todos);
                (c.direto ? p->Edit8 : p->Edit5)->setText(v);
                (c.direto ? p->Button32 : p->Button28)->click();
            }
            // Goes back to the grouped page. The groups are read after this step, since the test
            // is about what the grouped grid shows on return.
            p->BitBtn29->click();
            depois = Ativa(p->PageControlTab5);
            // The two modes name their columns differently: the count is QUANT beside COD_MVA and
            // COUNT beside MVA.
            grupos = Grade(p->DBGrid12, {"NCM", "ANO", "CFOP", "CST", c.direto ? "MVA" : "COD_MVA", c.direto ? "COUNT" : "QUANT"});
        });
        if (c.direto)
            janela->ExecutaAtribuiMvaDireto();
        else
            janela->ExecutaAtribuiCodMva();
        EXPECT_EQ(detalhe, QStringList({"1", "6"}));
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(Mensagens(true), QStringList());
        EXPECT_EQ(Itens(c.coluna), c.esperado);
        EXPECT_EQ(depois, p->TabSheet5_1);
        // Only when both items get code 41 do their groups merge: the rows without code and with
        // 40, one item each, become a single row with a count of 2. If item 6 keeps its 40, there
        // are still two rows and this line would not exist.
        if (!c.direto && QLatin1String(c.valor) == QLatin1String("41") && c.todos)
            EXPECT_TRUE(grupos.contains(QStringLiteral("01012100|2024|6102|060|41|2"))) << grupos.join(' ').toStdString();
    }
}

TEST_F(AtribuiMva, ADetailCommandRefusedHalfWayLeavesEveryItemAsItWas) {
    Sql(QStringLiteral("CREATE EXCEPTION E_RECUSA 'item recusado'"));
    // The detail lists items 1 and 6 and only item 6 is refused, so a mark already written on item
    // 1 must be undone as well.
    Sql(QStringLiteral("CREATE TRIGGER T_RECUSA FOR AUD_ENT001_ITENS BEFORE UPDATE AS BEGIN "
                       "IF (NEW.CODIGO = 6) THEN EXCEPTION E_RECUSA; END"));
    const QStringList antes = Itens("NAO_ANTECIPAR");
    Mostrando([&] {
        Marca(QStringLiteral("01012100|2024|6102|060|"));
        DuploClique(p->DBGrid12);
        p->DBGrid13->ClearSelectedRows();
        dialogos.answerYes().answerYes().answerYes();
        p->Button37->click();
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    ASSERT_EQ(Mensagens(true).size(), 1);
    EXPECT_TRUE(Mensagens(true)[0].contains(QStringLiteral("item recusado")));
    EXPECT_EQ(Itens("NAO_ANTECIPAR"), antes);
}

TEST_F(AtribuiMva, ExibeMvaShowsTheCodeOfTheRowOrSaysWhatIsMissing) {
    // No sub-item has code 77, which gives the grid a row whose code cannot be found in the
    // tables.
    Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET COD_MVA = 77 WHERE CODIGO = 3"));
    struct Caso {
        const char* linha;
        bool direto;
        const char* mensagem;  // start of the plain message, or
        const char* erro;      // of the error box
    };
    // The first and the third case use the same row. Without a code, the code page just says so in
    // a plain message, while the direct page ends in an error that names COD_MVA.
    const Caso casos[] = {
        {"01012100|2024|6102|060|", false, "código mva vazio", ""},
        {"01012100|2024|6403|060|77", false, "", "SubItem mva não encontrado"},
        {"01012100|2024|6102|060|", true, "", "COD_MVA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        dialogos.clear();
        Mostrando([&] {
            Marca(QLatin1String(c.linha));
            p->Button59->click();
        });
        if (c.direto)
            janela->ExecutaAtribuiMvaDireto();
        else
            janela->ExecutaAtribuiCodMva();
        const QStringList erros = Mensagens(true), avisos = Mensagens(false);
        // Each case fills either the error or the plain message, and the other kind must not
        // appear at all.
        if (*c.erro) {
            ASSERT_EQ(erros.size(), 1);
            EXPECT_TRUE(erros[0].contains(QString::fromUtf8(c.erro))) << erros[0].toStdString();
            EXPECT_TRUE(avisos.isEmpty());
        } else {
            EXPECT_TRUE(erros.isEmpty());
            EXPECT_EQ(avisos, QStringList{QString::fromUtf8(c.mensagem)});
        }
    }
    // A known code shows its summary, naming the sub-item.
    dialogos.clear();
    Mostrando([&] {
        Marca(QStringLiteral("01012100|2024|6102|060|40"));
        p->Button59->click();
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
    ASSERT_EQ(Mensagens(false).size(), 1);
    EXPECT_TRUE(Mensagens(false)[0].contains(QStringLiteral("ARROZ"))) << Mensagens(false)[0].toStdString();
}

TEST_F(AtribuiMva, ATitleClickSortsInTheModeShown) {
    struct Modo {
        bool direto;
        const char* campoMva;
    };
    for (const Modo m : {Modo{false, "COD_MVA"}, Modo{true, "MVA"}}) {
        SCOPED_TRACE(m.campoMva);
        QWidget* sub = nullptr;
        QStringList campos;
        Mostrando([&] {
            ui::DBGrid* g = p->DBGrid12;
            int coluna = -1;
            // The column is found by its field name, so the test does not depend on the order of
            // the columns. If there is no such field, coluna stays -1 and the ASSERT leaves the
            // steps before the signal is sent.
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (g->Column(i).FieldName() == QLatin1String("CFOP")) coluna = i;
            ASSERT_GE(coluna, 0);
            emit g->titleClicked(coluna);
            // Sorting runs the grouping again. The sub-page and the fields are read after it, to
            // see that the mode the window was opened in is still the one shown.
            sub = Ativa(p->PageControlTab5_1);
            campos = Campos(g);
        });
        if (m.direto)
            janela->ExecutaAtribuiMvaDireto();
        else
            janela->ExecutaAtribuiCodMva();
        EXPECT_EQ(sub, m.direto ? p->TabSheet5_1_2 : p->TabSheet5_1_1);
        EXPECT_TRUE(campos.contains(QLatin1String(m.campoMva))) << campos.join(' ').toStdString();
        EXPECT_TRUE(Mensagens(true).isEmpty());
    }
}

TEST_F(AtribuiMva, ScreenshotForReview) {
    // The pictures are for a person to look at; the test itself checks only that each one could be
    // saved. The fixed size keeps them comparable between runs.
    for (const bool direto : {false, true}) {
        Mostrando([&] {
            janela->resize(1200, 600);
            ASSERT_TRUE(janela->grab().save(testsupport::pagesForReview() +
                                            (direto ? QStringLiteral("/consultas2_5_direto.png")
                                                    : QStringLiteral("/consultas2_5_codigo.png"))));
        });
        if (direto)
            janela->ExecutaAtribuiMvaDireto();
        else
            janela->ExecutaAtribuiCodMva();
    }
    // The detail of a grouped row.
    Mostrando([&] {
        Marca(QStringLiteral("01012100|2024|6102|060|"));
        DuploClique(p->DBGrid12);
        janela->resize(1200, 600);
        ASSERT_TRUE(janela->grab().save(testsupport::pagesForReview() + QStringLiteral("/consultas2_5_detalhe.png")));
    });
    janela->ExecutaAtribuiCodMva();
}


TEST_F(AssocNcmMva, CriarBuildsTheGroupsOfTheDetailedGroupingWhateverTheGridShows) {
    // The grouped grid in direct mode and, then, the plain code grouping
    // with no option ticked: neither changes the rows built.
    for (const bool direto : {true, false}) {
        SCOPED_TRACE(direto);
        dialogos.clear();
        if (!direto) {
            for (QCheckBox* c : {p->CheckBox10, p->CheckBox9, p->CheckBox1, p->CheckBox2, p->CheckBox6})
                c->setChecked(false);
        }
        Cria(direto);
        EXPECT_EQ(Tabela(), Criada());
        // The second pass builds over the five rows of the first and still gets keys 1 to 5, so
        // the numbering starts again with each build.
        EXPECT_EQ(Chaves(), (QStringList{"1", "2", "3", "4", "5"}));
        const QStringList m = Mensagens(false);
        // Exactly two plain messages, in this order: the one that names the year and the one that
        // says the build is done.
        ASSERT_EQ(m.size(), 2);
        EXPECT_TRUE(m[0].contains(QStringLiteral("ano 2024"))) << m[0].toStdString();
        EXPECT_EQ(m[1], QStringLiteral("criação realizada"));
        EXPECT_TRUE(Mensagens(true).isEmpty());
    }
}

TEST_F(AssocNcmMva, DecisionsAreDiscardedOnlyAfterTheQuestion) {
    Cria(false);
    // A PASSOU that is filled in marks the row as decided, and that is what makes the next build
    // ask before it throws the rows away.
    Sql(QStringLiteral("UPDATE AUD_ENT105_AGRU_NCM2 SET PASSOU = 3 WHERE CFOP = '6403'"));
    QStringList decidida = Criada();
    // Index 4 is the row of CFOP 6403, the last of the five in the order of Tabela. Its last part,
    // empty after a build, is now 3.
    decidida[4] = QStringLiteral("01012100|2024|6403|060||1|3");

    dialogos.clear();
    // After a No the table must keep the decision; the same build with a Yes further down brings
    // back the five rows with PASSOU empty.
    dialogos.answerNo();
    Cria(false);
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_EQ(Tabela(), decidida);

    // "Ainda NÃO definido" lists only the rows not dealt with.
    QStringList abertas;
    Mostrando([&] {
        a->CheckBox20->setChecked(true);
        a->Button42->click();
        abertas = Grade(a->DBGrid40, {QStringLiteral("CFOP")});
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_EQ(abertas.size(), 4);
    EXPECT_FALSE(abertas.join(QLatin1Char(',')).contains(QStringLiteral("6403")));

    dialogos.clear();
    dialogos.answerYes();
    Cria(false);
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_EQ(Tabela(), Criada());
}

TEST_F(AssocNcmMva, ARebuildFailingHalfWayLeavesTheFormerTable) {
    Cria(false);
    // The decision serves twice: it makes the build ask its question, and it makes the former rows
    // differ from freshly built ones, so a rebuilt table could not pass for the old one.
    Sql(QStringLiteral("UPDATE AUD_ENT105_AGRU_NCM2 SET PASSOU = 1, COD_MVA = 41 WHERE CST IS NULL"));
    const QStringList antes = Tabela();
    // The rows of Tabela do not include the key, so it is compared separately. Rows deleted and
    // inserted again with other keys would otherwise go unnoticed.
    const QStringList chaves = Chaves();
    Sql(QStringLiteral("CREATE EXCEPTION E_RECUSA_ASSOC 'linha recusada'"));
    // Only the row of 6403 is refused, so the failure can come after the former rows were deleted
    // and others inserted. All of that has to be undone.
    Sql(QStringLiteral("CREATE TRIGGER T_RECUSA_ASSOC FOR AUD_ENT105_AGRU_NCM2 BEFORE INSERT AS BEGIN "
                       "IF (NEW.CFOP = '6403') THEN EXCEPTION E_RECUSA_ASSOC; END"));
    dialogos.clear();
    dialogos.answerYes();
    Cria(false);
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    ASSERT_EQ(Mensagens(true).size(), 1);
    EXPECT_TRUE(Mensagens(true)[0].contains(QStringLiteral("linha recusada"))) << Mensagens(true)[0].toStdString();
    EXPECT_EQ(Tabela(), antes);
    EXPECT_EQ(Chaves(), chaves);
    EXPECT_FALSE(Mensagens(false).contains(QStringLiteral("criação realizada")));
}

TEST_F(AssocNcmMva, WithoutTheCompanyRegisterNothingIsBuilt) {
    // With no sub-item left, the build must stop before it writes any row and show only the
    // message that says what to import.
    Sql(QStringLiteral("DELETE FROM AUD_103MVA_SUBITENS"));
    Cria(false);
    EXPECT_TRUE(Tabela().isEmpty());
    const QStringList m = Mensagens(false);
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("Falta importar os Cadastros de MVA´s da empresa, que estão na\n pasta \"")))
        << m[0].toStdString();
    EXPECT_TRUE(m[0].endsWith(QStringLiteral("PreencheTabelas\""))) << m[0].toStdString();
}

TEST_F(AssocNcmMva, TheRowsNotDealtWithHaveTheirOwnPageAndRetornaComesBack) {
    Cria(false);
    Sql(QStringLiteral("UPDATE AUD_ENT105_AGRU_NCM2 SET PASSOU = 1 WHERE ANO = 2023"));
    QStringList anos;
    QWidget* pagina = nullptr;
    QWidget* depois = nullptr;
    Mostrando([&] {
        a->Button88->click();
        // The page and its rows are read before BitBtn103 is clicked, because that button leaves
        // the page.
        pagina = Ativa(p->PageControlTab5);
        anos = Grade(a->DBGrid54, {QStringLiteral("ANO")});
        a->BitBtn103->click();
        depois = Ativa(p->PageControlTab5);
        janela->resize(1400, 700);
        a->Button42->click();
        ASSERT_TRUE(janela->grab().save(testsupport::pagesForReview() + QStringLiteral("/consultas2_5_associacao.png")));
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_EQ(pagina, a->TabSheet5_7);
    EXPECT_EQ(depois, p->TabSheet5_1);
    // Five rows less the one of 2023, which has just been given a PASSOU.
    EXPECT_EQ(anos, (QStringList{"2024", "2024", "2024", "2024"}));
}

// "Sem COD_MVA" on one association row: the items the grouped row counts,
// whatever code they had, and every association row of the group (one per
// former code) lose the code and get PASSOU 3; items of the home state (7)
// and of establishment 2 (8) never change.
struct CasoSemCod {
    const char* nome;
    const char* cfop;
    const char* cst;  // "" for the row without CST
    int ano;
    // These items end with PASSOU 3 and no code. The others keep an empty PASSOU and the code they
    // had.
    QList<int> itens;
    QStringList linhas;  // association rows after it, as in Tabela()
};

TEST_F(AssocNcmMva, SemCodMvaReachesTheItemsAndRowsOfItsGroupOnly) {
    const std::vector<CasoSemCod> casos = {
        {"2024 6102 060, former codes none and 40", "6102", "060", 2024, {1, 6},
         {"01012100|2023|6102|060||1|", "01012100|2024|6102|060||1|3", "01012100|2024|6102|060||1|3",
          "01012100|2024|6102|||1|", "01012100|2024|6403|060||1|"}},
        {"the row without CST", "6102", "", 2024, {2},
         {"01012100|2023|6102|060||1|", "01012100|2024|6102|060|40|1|", "01012100|2024|6102|060||1|",
          "01012100|2024|6102|||1|3", "01012100|2024|6403|060||1|"}},
        {"the 2023 row", "6102", "060", 2023, {5},
         {"01012100|2023|6102|060||1|3", "01012100|2024|6102|060|40|1|", "01012100|2024|6102|060||1|",
          "01012100|2024|6102|||1|", "01012100|2024|6403|060||1|"}},
    };
    for (const CasoSemCod& c : casos) {
        SCOPED_TRACE(c.nome);
        // The order matters: emptying the table first leaves no decision to ask about, and the
        // items must be back in their starting state before Cria, which builds the rows from them.
        Sql(QStringLiteral("DELETE FROM AUD_ENT105_AGRU_NCM2"));
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET PASSOU = NULL, COD_MVA = NULL"));
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET COD_MVA = 40 WHERE CODIGO = 6"));
        dialogos.clear();
        Cria(false);
        // Queued only after Cria, so that the answer is there for the question of Button60 and
        // cannot be used up by the build.
        dialogos.answerYes();
        QString pergunta;
        Mostrando([&] {
            // The search needs several fields at once and leaves the cursor on the row found,
            // which is the one Button60 acts on. A NULL CST reads as "", so it matches the empty
            // cst of the case. COD_MVA must be NULL, as the group 2024 6102 060 also has a row
            // with code 40.
            fb::Query* q = a->DBGrid40->DataSet();
            for (q->First(); !q->Eof(); q->Next())
                if (q->FieldByName(QStringLiteral("CFOP")).AsString() == QLatin1String(c.cfop) &&
                    q->FieldByName(QStringLiteral("CST")).AsString() == QLatin1String(c.cst) &&
                    q->FieldByName(QStringLiteral("ANO")).AsInt64() == c.ano &&
                    q->FieldByName(QStringLiteral("COD_MVA")).IsNull())
                    break;
            // Being at the end means that no row matched. The ASSERT leaves only these steps, not
            // the whole test, so the checks after the window still run.
            ASSERT_FALSE(q->Eof());
            a->Button60->click();
        });
        janela->ExecutaAtribuiCodMva();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        // The list of what was shown can also hold plain messages, so only the text of the
        // question is kept.
        for (const auto& d : dialogos.shown())
            if (d.kind == ui::ScriptedDialogs::Kind::Question) pergunta = d.text;
        EXPECT_EQ(pergunta, QStringLiteral("não tem codigo de MVA para o ítem\n\nNCM: 01012100\nEMIT_UF: \nANO: ") +
                                QString::number(c.ano) + QStringLiteral("\nCFOP: ") + QLatin1String(c.cfop) +
                                QStringLiteral("\nCST: ") + QLatin1String(c.cst) + QLatin1Char('?'));
        QStringList passou, codigos;
        // Item 6 is the only one with a code at the start. In the first case it is in the list and
        // gives "6=3" and "6="; in the other two it gives "6=" and "6=40".
        for (int k = 1; k <= 8; ++k) {
            passou << QString::number(k) + QLatin1Char('=') + (c.itens.contains(k) ? QStringLiteral("3") : QString());
            codigos << QString::number(k) + QLatin1Char('=') +
                           (k == 6 && !c.itens.contains(6) ? QStringLiteral("40") : QString());
        }
        EXPECT_EQ(Itens("PASSOU"), passou);
        EXPECT_EQ(Itens("COD_MVA"), codigos);
        // In the first case the row that had code 40 turns from "060|40|1|" into "060||1|3", the
        // same text as its neighbour: both rows of the group change, though only one was current.
        EXPECT_EQ(Tabela(), c.linhas);
    }
}

TEST_F(AssocNcmMva, SemCodMvaRefusedOrFailingHalfWayChangesNothing) {
    Cria(false);
    const QStringList tabela = Tabela();
    const QStringList passou = Itens("PASSOU");
    const QStringList codigos = Itens("COD_MVA");
    // The items' command fails after the association's has run.
    Sql(QStringLiteral("CREATE EXCEPTION E_RECUSA_ITEM 'item recusado'"));
    Sql(QStringLiteral("CREATE TRIGGER T_RECUSA_ITEM FOR AUD_ENT001_ITENS BEFORE UPDATE AS BEGIN "
                       "IF (NEW.CODIGO = 6) THEN EXCEPTION E_RECUSA_ITEM; END"));
    // The same trigger serves both rounds. With No the update is never tried, so no error may
    // appear; with Yes it is refused at item 6, and exactly one error must be shown.
    for (const bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        dialogos.clear();
        dialogos.answerQuestion(sim);
        Mostrando([&] {
            // The row with code 40 is in the group of items 1 and 6, so the command is bound to
            // touch the item that the trigger refuses.
            Posiciona(a->DBGrid40, "COD_MVA", QStringLiteral("40"));
            a->Button60->click();
        });
        janela->ExecutaAtribuiCodMva();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(Mensagens(true).size(), sim ? 1 : 0);
        // The association rows must be undone along with the items, which holds only if both
        // commands share one transaction.
        EXPECT_EQ(Tabela(), tabela);
        EXPECT_EQ(Itens("PASSOU"), passou);
        EXPECT_EQ(Itens("COD_MVA"), codigos);
    }
}

}  // namespace

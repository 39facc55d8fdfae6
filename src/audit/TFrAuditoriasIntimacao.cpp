// The intimation wizard of the workbench and the four papers it prints.

#include "audit/TFrAuditoriasIntimacao.h"

#include "audit/PaginasBancada.h"

#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "common/TFrMensBrevanton2.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "report/Layout.h"
#include "reports/RelatoriosComum.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

using bancada::Botao;

// These captions are also keys: the options table, the memo table and the sub() lookup match pages
// by this exact text, padding spaces included. Use the constants, as a literal with different
// spacing would not match.
const char* const kLivros = "            LIVROS            ";
const char* const kDocumentos = "      DOCUMENTOS      ";
const char* const kArquivos = "    ARQ. MAGNÉTICOS    ";
const char* const kOutros = "        OUTROS        ";
// Titles of the inner group boxes, and also the keys under which ConstroiOpcoes finds a box again.
// Options with the same title share one box.
const char* const kOutrosLivros = " Outros livros ";
const char* const kOutrosDocumentos = " Outros documentos ";
const char* const kOutrosArquivos = " Outros arquivos magnéticos ";

const QString kDispensa1 = QStringLiteral(
    "Fica o contribuinte acima identificado dispensado da entrega dos livros e documentos  abaixo elencados, os "
    "quais foram objeto de intimação para a presente fiscalização, tendo em vista que a necessidade dos mesmos foi "
    "suprida por outras fontes de informação e dados eletrônicos.");
// Differs from the first wording only in the reason given: here the material impossibility of
// presenting the documents, there that other sources already supplied the information.
const QString kDispensa2 = QStringLiteral(
    "Fica o contribuinte acima identificado dispensado da entrega dos livros e documentos abaixo elencados, os quais "
    "foram objeto de intimação para a presente fiscalização, tendo em vista a impossibilidade material de "
    "apresentação dos mesmos.");

// Adds one labelled line to the form and returns the edit for the caller to keep in its member.
// The parent widget owns both label and edit, so nothing here is deleted by hand.
QLineEdit* Campo(QFormLayout* f, QWidget* pai, const char* nome, const QString& legenda) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    auto* l = new QLabel(legenda, pai);
    l->setBuddy(e);
    f->addRow(l, e);
    return e;
}

QPlainTextEdit* Memo(QWidget* pai, const char* nome) {
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QString::fromLatin1(nome));
    return m;
}

// Turns a NULL column into an empty string, so callers can trim, join and display the result
// without testing for NULL themselves.
QString Texto(fb::Query* q, const char* coluna) {
    const fb::Field f = q->FieldByName(QString::fromLatin1(coluna));
    return f.IsNull() ? QString() : f.AsString();
}

}  // namespace

// The position of a row is its meaning: ConstroiOpcoes creates the boxes in this order,
// Button3Click picks them by number, and the papers list them in the same sequence. Row 0 is
// CheckBox1 and row 27 is CheckBox28. Inserting a row in the middle shifts the numbers after it,
// so the list in Button3Click would have to follow. The table is built once, on the first call.
const std::vector<TFrAuditorias::Intimacao::Opcao>& TFrAuditorias::Intimacao::Opcoes() {
    static const std::vector<Opcao> opcoes = {
        {"CheckBox1", "Registro de Entradas de Mercadorias", kLivros, ""},
        {"CheckBox2", "Registro de Saídas de Mercadorias", kLivros, ""},
        {"CheckBox3", "Registro de Prestação de Serviços", kLivros, ""},
        {"CheckBox4", "Registro de Apuração do ICMS", kLivros, ""},
        {"CheckBox5", "Registro de Inventário", kLivros, ""},
        {"CheckBox6", "Registro de Utilização de Documentos Fiscais e Termos de Ocorrencias", kLivros, ""},
        {"CheckBox7", "Registro de Controle da Produção e Estoque", kLivros, ""},
        {"CheckBox8", "Livro Registro de Empregados", kLivros, ""},
        {"CheckBox9", "Notas Fiscais Eletrônicas de Entradas", kArquivos, ""},
        {"CheckBox10", "Notas Fiscais Eletrônicas de Saídas", kArquivos, ""},
        {"CheckBox11", "Notas Fiscais Eletrônicas de Serviços", kArquivos, ""},
        {"CheckBox12", "Sintegra", kArquivos, ""},
        {"CheckBox13", "Escrituração Fiscal Digital (EFD)", kArquivos, ""},
        {"CheckBox14", "SPED Contábil", kArquivos, kOutrosArquivos},
        {"CheckBox15", "SPED Contribuições", kArquivos, kOutrosArquivos},
        {"CheckBox16", "arquivo TDM (extraído da impressora fiscal)", kArquivos, kOutrosArquivos},
        {"CheckBox17", "Notas fiscais de ENTRADAS", kDocumentos, ""},
        {"CheckBox18", "Notas fiscais de SAÍDAS", kDocumentos, ""},
        {"CheckBox19", "Duplicatas pagas", kDocumentos, ""},
        {"CheckBox20", "Extratos bancários", kDocumentos, ""},
        {"CheckBox21", "Notas Fiscais de Serviços", kDocumentos, ""},
        {"CheckBox22", "a definir", kDocumentos, kOutrosDocumentos},
        {"CheckBox23", "a definir", kDocumentos, kOutrosDocumentos},
        {"CheckBox24", "a definir", kDocumentos, kOutrosDocumentos},
        {"CheckBox25", "Livro Diário", kLivros, kOutrosLivros},
        {"CheckBox26", "Livro Razão", kLivros, kOutrosLivros},
        {"CheckBox27", "Livro Caixa", kLivros, kOutrosLivros},
        {"CheckBox28", "Livro Caixa ou Diário e Razão", kLivros, kOutrosLivros},
    };
    return opcoes;
}

TFrAuditorias::Intimacao::Intimacao(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    // The window must already hold PageControlTab3 with its page TabSheet3_1, since both are used
    // at once without a null check. Only the other three pages are created here.
    PageControlTab3 = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab3"));
    TabSheet3_1 = PageControlTab3->pageByName(QStringLiteral("TabSheet3_1"));
    // Each new page gets its QVBoxLayout right away because the Constroi methods cast layout() to
    // that type without testing it. The page has no parent until addPage takes it in.
    auto nova = [this](const char* nome, const QString& legenda) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(nome));
        new QVBoxLayout(w);
        PageControlTab3->addPage(w, legenda);
        return w;
    };
    TabSheet3_2 = nova("TabSheet3_2", QStringLiteral("opções"));
    TabSheet3_3 = nova("TabSheet3_3", QStringLiteral("impressão"));
    TabSheet3_9 = nova("TabSheet3_9", QStringLiteral("dispensa"));

    // The page-level "&Retornar" above the wizard.
    auto* l = static_cast<QVBoxLayout*>(janela->TabSheet3->layout());
    BitBtn2 = Botao(janela->TabSheet3, "BitBtn2", QStringLiteral("&Retornar"));
    l->insertWidget(0, BitBtn2, 0, Qt::AlignLeft);
    // Leaving is conditional: BitBtn2Click runs only if PaginasPodemSair agrees for TabSheet3.
    // Both the question and the exit run inside Protege.
    connect(BitBtn2, &QPushButton::clicked, janela, [this, janela] {
        janela->Protege([this, janela] {
            if (registros::PaginasPodemSair(janela->TabSheet3)) BitBtn2Click();
        });
    });
    janela->DefineRetornar(BitBtn2);

    // The pages must exist before these calls, as each one fills the layout of its own page.
    ConstroiEscolha();
    ConstroiOpcoes();
    ConstroiImpressao();
    ConstroiDispensa();
}

void TFrAuditorias::Intimacao::ConstroiEscolha() {
    auto* l = static_cast<QVBoxLayout*>(TabSheet3_1->layout());
    DBGrid5 = new ui::DBGrid(TabSheet3_1);
    DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
    l->addWidget(DBGrid5, 1);
    // The imported service orders, for reading: the choice is not used.
    Button18 = Botao(TabSheet3_1, "Button18", QStringLiteral("Consulta OS"));
    l->addWidget(Button18, 0, Qt::AlignLeft);
    TFrAuditorias* w = janela_;
    // The window is the context object of the connection, so Qt drops the connection when the
    // window is destroyed. The lambda captures only the window pointer, not this object.
    connect(Button18, &QPushButton::clicked, w,
            [w] { w->Protege([] { FrConsultaAplJanela().SelecionaOsImportada(); }); });
    w->AoDuploClique(DBGrid5, [this] { DBGrid5DblClick(); });
}

void TFrAuditorias::Intimacao::ConstroiOpcoes() {
    auto* l = static_cast<QVBoxLayout*>(TabSheet3_2->layout());
    PageControlTab3_2 = new ui::PageControl(TabSheet3_2);
    PageControlTab3_2->setObjectName(QStringLiteral("PageControlTab3_2"));
    l->addWidget(PageControlTab3_2, 1);
    struct Sub {
        const char* legenda;
        QWidget* pagina;
        QVBoxLayout* corpo;
    };
    std::vector<Sub> subs;
    for (const char* s : {kLivros, kDocumentos, kArquivos, kOutros}) {
        auto* p = new QWidget;
        // The number is taken before the push_back, so the four pages are named TabSheet3_2_1 to
        // TabSheet3_2_4 in the order of the list above.
        p->setObjectName(QStringLiteral("TabSheet3_2_%1").arg(subs.size() + 1));
        auto* c = new QVBoxLayout(p);
        PageControlTab3_2->addPage(p, QString::fromUtf8(s));
        subs.push_back({s, p, c});
    }
    // Finds a sub-page by comparing caption text, and falls back to the first page, the books,
    // when nothing matches. The returned reference stays valid because subs no longer grows after
    // the loop above.
    auto sub = [&subs](const char* legenda) -> Sub& {
        for (Sub& s : subs)
            if (QString::fromUtf8(s.legenda) == QString::fromUtf8(legenda)) return s;
        return subs.front();
    };
    // The groups of further documents, each with its memo where there is one.
    QHash<QString, QGroupBox*> grupos;
    // Creates a group box the first time its title is asked for and returns the same box
    // afterwards. For example, CheckBox14 creates " Outros arquivos magnéticos " and CheckBox15
    // and CheckBox16 join it. The title alone is the key, so the sub-page matters only on the
    // first call.
    auto grupo = [&](const char* subpagina, const char* nome) {
        const QString chave = QString::fromUtf8(nome);
        if (!grupos.contains(chave)) {
            Sub& s = sub(subpagina);
            auto* g = new QGroupBox(chave, s.pagina);
            new QVBoxLayout(g);
            s.corpo->addWidget(g);
            grupos.insert(chave, g);
        }
        return grupos.value(chave);
    };
    for (const Opcao& o : Opcoes()) {
        QWidget* pai = nullptr;
        QVBoxLayout* onde = nullptr;
        // An empty group name puts the box directly on the sub-page; otherwise it goes inside the
        // named group. The parent and the layout are chosen together so that they belong to the
        // same widget.
        if (*o.grupo) {
            QGroupBox* g = grupo(o.subpagina, o.grupo);
            pai = g;
            onde = static_cast<QVBoxLayout*>(g->layout());
        } else {
            Sub& s = sub(o.subpagina);
            pai = s.pagina;
            onde = s.corpo;
        }
        auto* c = new QCheckBox(QString::fromUtf8(o.legenda), pai);
        c->setObjectName(QString::fromLatin1(o.caixa));
        onde->addWidget(c);
        // Appending in table order is what makes CheckBox[n - 1] the box named CheckBoxn.
        CheckBox.push_back(c);
    }
    // As the options are already placed, the three groups exist by now and each memo lands below
    // the tick boxes of its group. The table holds the addresses of the memo members so that the
    // loop can fill them.
    const struct {
        QPlainTextEdit** memo;
        const char* nome;
        const char* subpagina;
        const char* grupo;
    } memos[] = {{&Memo1, "Memo1", kLivros, kOutrosLivros},
                 {&Memo2, "Memo2", kDocumentos, kOutrosDocumentos},
                 {&Memo3, "Memo3", kArquivos, kOutrosArquivos}};
    for (const auto& m : memos) {
        QGroupBox* g = grupo(m.subpagina, m.grupo);
        *m.memo = Memo(g, m.nome);
        g->layout()->addWidget(*m.memo);
    }

    // Taxpayer data, filled from the chosen establishment.
    {
        Sub& s = sub(kOutros);
        auto* g = new QGroupBox(QStringLiteral(" Dados do Contribuinte "), s.pagina);
        auto* f = new QFormLayout(g);
        // These boxes remain editable, and ParDaJanela reads them back when a paper is printed. A
        // correction typed here therefore reaches the paper without touching the database.
        Edit88 = Campo(f, g, "Edit88", QStringLiteral("Empresa"));
        Edit8 = Campo(f, g, "Edit8", QStringLiteral("Nome"));
        Edit9 = Campo(f, g, "Edit9", QStringLiteral("Código"));
        Edit10 = Campo(f, g, "Edit10", QStringLiteral("Inscrição"));
        Edit11 = Campo(f, g, "Edit11", QStringLiteral("Endereço"));
        Edit12 = Campo(f, g, "Edit12", QStringLiteral("Município"));
        Edit13 = Campo(f, g, "Edit13", QStringLiteral("UF"));
        s.corpo->addWidget(g);
    }
    // The stretch goes in last, once each page has its boxes and groups, so that it collects the
    // free height at the bottom and keeps the controls together at the top.
    for (Sub& s : subs) s.corpo->addStretch(1);

    auto* botoes = new QHBoxLayout;
    Button3 = Botao(TabSheet3_2, "Button3", QStringLiteral("Padrão Simples Nacional"));
    Button4 = Botao(TabSheet3_2, "Button4", QStringLiteral("Apaga Opções"));
    // Nothing of the wizard is stored: both stay disabled.
    Button6 = Botao(TabSheet3_2, "Button6", QStringLiteral("Salva"));
    Button7 = Botao(TabSheet3_2, "Button7", QStringLiteral("Restaura"));
    Button6->setEnabled(false);
    Button7->setEnabled(false);
    Button12 = Botao(TabSheet3_2, "Button12", QStringLiteral("<<< volta"));
    Button8 = Botao(TabSheet3_2, "Button8", QStringLiteral("Avança >>>"));
    for (QPushButton* b : {Button3, Button4, Button6, Button7, Button12, Button8}) botoes->addWidget(b);
    l->addLayout(botoes);
    TFrAuditorias* w = janela_;
    w->AoClicar(Button3, [this] { Button3Click(); });
    w->AoClicar(Button4, [this] { Button4Click(); });
    w->AoClicar(Button12, [this] { Button12Click(); });
    w->AoClicar(Button8, [this] { Button8Click(); });
}

void TFrAuditorias::Intimacao::ConstroiImpressao() {
    auto* l = static_cast<QVBoxLayout*>(TabSheet3_3->layout());
    QWidget* p = TabSheet3_3;
    // Returns the box together with its form layout, because Campo needs both: the layout to add
    // the row and the box as parent of the widgets.
    auto grupo = [p, l](const QString& titulo) {
        auto* g = new QGroupBox(titulo, p);
        auto* f = new QFormLayout(g);
        l->addWidget(g);
        return std::make_pair(g, f);
    };
    {
        auto [g, f] = grupo(QStringLiteral(" Prazo da Intimação"));
        Edit1 = Campo(f, g, "Edit1", QStringLiteral("quantidade"));
        Edit2 = Campo(f, g, "Edit2", QStringLiteral("unidade"));
        // Starting values only: they are set once, when the page is built, and the step buttons of
        // the wizard do not restore them. A changed deadline stays for the next paper.
        Edit1->setText(QStringLiteral("48"));
        Edit2->setText(QStringLiteral("horas"));
    }
    {
        auto [g, f] = grupo(QStringLiteral("Período a fiscalizar"));
        // Button8Click fills this field afresh every time the user advances from the options, so a
        // period typed by hand lasts only until the next advance.
        Edit3 = Campo(f, g, "Edit3", QStringLiteral("anos"));
    }
    {
        auto [g, f] = grupo(QStringLiteral("Preposto 1 "));
        Edit4 = Campo(f, g, "Edit4", QStringLiteral("Nome"));
        Edit5 = Campo(f, g, "Edit5", QStringLiteral("Cadastro"));
    }
    {
        auto [g, f] = grupo(QStringLiteral("Preposto 2 "));
        Edit6 = Campo(f, g, "Edit6", QStringLiteral("Nome"));
        Edit7 = Campo(f, g, "Edit7", QStringLiteral("Cadastro"));
    }
    auto* b1 = new QHBoxLayout;
    auto* b2 = new QHBoxLayout;
    Button5 = Botao(p, "Button5", QStringLiteral("Imprime Intimação"));
    Button9 = Botao(p, "Button9", QStringLiteral("<<< volta"));
    Button50 = Botao(p, "Button50", QStringLiteral("Imprime Arrecadação de doctos"));
    Button129 = Botao(p, "Button129", QStringLiteral("Imprime Devolução de Documentos"));
    Button223 = Botao(p, "Button223", QStringLiteral("Imprime Dispensa de entrega 1"));
    // The second delivery dispensation has no paper of its own.
    Button224 = Botao(p, "Button224", QStringLiteral("Imprime Dispensa de entrega 2"));
    Button224->setEnabled(false);
    for (QPushButton* b : {Button9, Button5, Button50}) b1->addWidget(b);
    for (QPushButton* b : {Button129, Button223, Button224}) b2->addWidget(b);
    l->addLayout(b1);
    l->addLayout(b2);
    l->addStretch(1);
    TFrAuditorias* w = janela_;
    w->AoClicar(Button5, [this] { Button5Click(); });
    w->AoClicar(Button9, [this] { Button9Click(); });
    w->AoClicar(Button50, [this] { Button50Click(); });
    w->AoClicar(Button129, [this] { Button129Click(); });
    w->AoClicar(Button223, [this] { Button223Click(); });
}

void TFrAuditorias::Intimacao::ConstroiDispensa() {
    auto* l = static_cast<QVBoxLayout*>(TabSheet3_9->layout());
    auto* g = new QGroupBox(QStringLiteral("DISPENSA DE ATENDIMENTO A INTIMAÇÃO "), TabSheet3_9);
    auto* gl = new QVBoxLayout(g);
    auto* linha = new QHBoxLayout;
    SpeedButton8 = Botao(g, "SpeedButton8", QStringLiteral("1"));
    SpeedButton9 = Botao(g, "SpeedButton9", QStringLiteral("2"));
    // Auto-exclusive buttons under the same parent behave like radio buttons: checking one
    // unchecks the other. The print button shares the parent but is not checkable, so it stays out
    // of the pair.
    for (QPushButton* b : {SpeedButton8, SpeedButton9}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        linha->addWidget(b);
    }
    // Preselects the first wording but does not write it to Memo5. The text arrives when
    // Button223Click opens the page or when one of the two buttons is clicked.
    SpeedButton8->setChecked(true);
    BitBtn123 = Botao(g, "BitBtn123", QStringLiteral("Imprime"));
    linha->addWidget(BitBtn123);
    linha->addStretch(1);
    gl->addLayout(linha);
    Memo5 = Memo(g, "Memo5");
    gl->addWidget(Memo5, 1);
    l->addWidget(g, 1);
    TFrAuditorias* w = janela_;
    w->AoClicar(SpeedButton8, [this] { SpeedButton8Click(); });
    w->AoClicar(SpeedButton9, [this] { SpeedButton9Click(); });
    w->AoClicar(BitBtn123, [this] { BitBtn123Click(); });
}

// ================================================================ wizard

void TFrAuditorias::Intimacao::Button1Click() {
    // Entry to the wizard: the grid is released, then bound to the establishments of the company
    // of the current service, and only then is the page shown. Ticks, memos and edits from an
    // earlier visit are left as they are.
    dmarquivosapl->LiberaGrade(DBGrid5);
    DBGrid5->setDataSource(dmarquivosapl->CsAuditEstabEmpresa(servico.Estab.CODEMPRESA, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid5, 200);
    janela_->PageControl1->setActivePage(janela_->TabSheet3);
    PageControlTab3->setActivePageIndex(0);
}

void TFrAuditorias::Intimacao::DBGrid5DblClick() {
    // A double click does nothing unless the grid has a data source with an open query standing on
    // a row that has a CODIGO. The tests run from left to right, so q is not used before it is
    // known to be non-null.
    fb::Query* q = DBGrid5->dataSource() ? DBGrid5->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof() || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) return;
    QString endereco = Texto(q, "END_LOGRAD_TIPO").trimmed() + QLatin1Char(' ') + Texto(q, "END_LOGRAD_NOME").trimmed();
    // Empty parts are skipped together with their comma. With type "RUA", name "A", number "10",
    // no complement and district "CENTRO" the result is "RUA A, 10, CENTRO".
    for (const char* c : {"END_NUMERO", "END_COMPLEM", "END_BAIRRO"}) {
        const QString v = Texto(q, c).trimmed();
        if (!v.isEmpty()) endereco += QStringLiteral(", ") + v;
    }
    Edit8->setText(Texto(q, "NOME"));
    Edit9->setText(Texto(q, "CODIGO"));
    Edit10->setText(Texto(q, "INSCRICAO"));
    Edit11->setText(endereco);
    Edit12->setText(Texto(q, "END_MUNICIPIO"));
    Edit13->setText(Texto(q, "END_UF"));
    Edit88->setText(Texto(q, "NOME_EMPRESA"));
    // Moves on to the options without clearing them, so boxes ticked for one establishment are
    // still ticked after another is chosen. Button4Click is the way to untick them.
    PageControlTab3->setActivePage(TabSheet3_2);
    PageControlTab3_2->setActivePageIndex(0);
}

void TFrAuditorias::Intimacao::LimpaOpcoesIntimacao() {
    // Clears the tick boxes only; what was typed in the memos stays and is still listed by the
    // papers that read them.
    for (QCheckBox* c : CheckBox) c->setChecked(false);
}

void TFrAuditorias::Intimacao::Button3Click() {
    // Clearing first makes the result exactly this set, whatever was ticked before. The numbers
    // are those of the box names, hence the n - 1: 28 selects CheckBox[27], "Livro Caixa ou Diário
    // e Razão".
    LimpaOpcoesIntimacao();
    for (int n : {1, 5, 6, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 28}) CheckBox[n - 1]->setChecked(true);
}

void TFrAuditorias::Intimacao::Button4Click() { LimpaOpcoesIntimacao(); }

QString TFrAuditorias::Intimacao::ObtemAnosExercicios() {
    const QString rotina = QStringLiteral("TFrAuditorias::ObtemAnosExercicios");
    // The query is borrowed from a shared pool and has to go back through FechaQueryGenerico on
    // both ways out, success and error. A null result means the pool is exhausted; that is raised
    // before the try, when there is nothing to give back.
    ui::DataSource* ds = dmarquivosapl->PegaQueryGenericoVazio();
    if (!ds) throw consulta::ErroConsulta(consulta::TextoPoolEsgotado());
    fb::Query* q = ds->DataSet();
    QString anos;
    try {
        // A pooled query may still carry the statement of its previous user, so it is closed and
        // emptied before the new lines are appended.
        q->Close();
        q->SQL().clear();
        // The exercises in the order they began.
        q->SQL() << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM AUD_03_PERIODO")
                 << QStringLiteral("WHERE CODESTAB = ") + Rotinasgerais::TrataNumeroFirebird(servico.Estab.CODIGO)
                 << QStringLiteral("ORDER BY DATA_INICIO");
        q->Open();
        // Writes one year per row, taken from the start date: periods beginning in 2019 and 2020
        // give "2019, 2020". Two periods that begin in the same year list it twice, and no rows
        // give an empty string.
        for (; !q->Eof(); q->Next()) {
            if (!anos.isEmpty()) anos += QStringLiteral(", ");
            anos += QString::number(Rotinasgerais::AnoDaData(q->FieldByName(QStringLiteral("DATA_INICIO")).AsString()));
        }
    } catch (const std::exception& e) {
        // The statement is copied before the query returns to the pool, because the report needs
        // its lines and the query may be reused from then on. The error is then thrown again, so
        // the caller does not carry on with a partial list.
        const QStringList linhas = q->SQL();
        dmarquivosapl->FechaQueryGenerico(ds);
        const QString texto = consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(QStringLiteral("ERRO ROTINA ") + rotina + QLatin1Char(':') + texto, linhas);
        throw Rotinasgerais::Erro(QStringLiteral("erro rotina ") + rotina + QLatin1Char(':') + texto);
    }
    dmarquivosapl->FechaQueryGenerico(ds);
    return anos;
}

void TFrAuditorias::Intimacao::Button8Click() {
    // The years are fetched before the page changes. If the query fails, the exception leaves the
    // user on the options page with the old period still in Edit3.
    Edit3->setText(ObtemAnosExercicios());
    PageControlTab3->setActivePage(TabSheet3_3);
}

void TFrAuditorias::Intimacao::Button12Click() { PageControlTab3->setActivePage(TabSheet3_1); }

void TFrAuditorias::Intimacao::Button9Click() { PageControlTab3->setActivePage(TabSheet3_2); }

void TFrAuditorias::Intimacao::BitBtn2Click() {
    // Only the grid is released on the way out. The choices made in the wizard remain in its
    // widgets.
    dmarquivosapl->LiberaGrade(DBGrid5);
    janela_->MostraPaginaPrincipal();
}

// ========================================================== item lines

void TFrAuditorias::Intimacao::IniciaColunas(Colunas& c) {
    // Restarts the numbering at 1 for each paper. The window keeps its own copy of the counter and
    // of both columns, which is overwritten here so that nothing of the previous paper remains in
    // it.
    c.Inicia(1);
    janela_->ContadorDocumentos = c.NumeroItem;
    janela_->LinhasColuna1 = c.LinhasColuna1;
    janela_->LinhasColuna2 = c.LinhasColuna2;
}

void TFrAuditorias::Intimacao::AdicionaLinhaTermo(Colunas& c, const QString& texto) {
    // The list object assigns the number and the column; the window's copies are refreshed after
    // each line to stay equal to it. Printing uses the list passed as c, not these copies.
    c.AcrescentaLinha(texto);
    janela_->ContadorDocumentos = c.NumeroItem;
    janela_->LinhasColuna1 = c.LinhasColuna1;
    janela_->LinhasColuna2 = c.LinhasColuna2;
}

void TFrAuditorias::Intimacao::AdicionaOpcao(Colunas& c, const QCheckBox* caixa) {
    // An unticked box adds no line and uses up no number, so the items stay consecutive. With
    // boxes 1, 5 and 6 ticked, the paper gets items 1, 2 and 3.
    if (caixa->isChecked()) AdicionaLinhaTermo(c, caixa->text());
}

void TFrAuditorias::Intimacao::AdicionaLinhas(Colunas& c, const QPlainTextEdit* memo) {
    const QString t = memo->toPlainText();
    // Splitting an empty text would still yield one empty piece, and the paper would gain a blank
    // item. Blank lines inside a filled memo do count: "a", an empty line and "b" make three
    // items.
    if (t.isEmpty()) return;
    for (const QString& linha : t.split(QLatin1Char('\n'))) AdicionaLinhaTermo(c, linha);
}

// ================================================================ papers

void TFrAuditorias::Intimacao::ImprimeTermo(const QString& titulo, const QString& corpo, const Colunas& c,
                                            const TParRelIntima& par, bool blocoContribuinte) {
    // The last argument is the caption for the taxpayer's signature, left empty when
    // blocoContribuinte is false. The intimation passes false; the collection, return and
    // dispensation terms pass true.
    relatorios::ImprimeTermoIntimacao(titulo, corpo, c, par,
                                      blocoContribuinte ? QStringLiteral("ASSINATURA DO CONTRIBUINTE") : QString());
}

TParRelIntima TFrAuditorias::Intimacao::ParDaJanela() const {
    TParRelIntima par;
    // The name on the paper is the company from Edit88, not the establishment name in Edit8, which
    // is not read here.
    par.Nome = Edit88->text();
    // Edit9 holds the CODIGO of the chosen establishment, and that value fills the Cnpj field.
    par.Cnpj = Edit9->text();
    par.Inscricao = Edit10->text();
    par.Endereco = Edit11->text();
    par.Municipio = Edit12->text();
    par.Uf = Edit13->text();
    par.PrazoQuant = Edit1->text();
    par.PrazoUnidade = Edit2->text();
    par.Periodo = Edit3->text();
    par.Preposto1Nome = Edit4->text();
    par.Preposto1Matricula = Edit5->text();
    par.Preposto2Nome = Edit6->text();
    par.Preposto2Matricula = Edit7->text();
    return par;
}

void TFrAuditorias::Intimacao::Button5Click() { ImprimeIntimacao(ParDaJanela()); }

void TFrAuditorias::Intimacao::ImprimeIntimacao(TParRelIntima par) {
    // Identification, deadline and period come from the parameter, so a caller may supply values
    // other than those on screen. The item list below is still read from the tick boxes and memos
    // of the wizard.
    const QString texto = relatorios::TextoIntimacaoAuditoria(par);
    Colunas c;
    IniciaColunas(c);
    // The order of the loops is the order on the paper: ticked options in table order first, then
    // the typed lines for books, documents and files. The typed lines therefore continue the
    // numbering of the options.
    for (const QCheckBox* b : CheckBox) AdicionaOpcao(c, b);
    for (const QPlainTextEdit* m : {Memo1, Memo2, Memo3}) AdicionaLinhas(c, m);
    ImprimeTermo(QStringLiteral("TERMO DE INTIMAÇÃO"), texto, c, par, false);
}

void TFrAuditorias::Intimacao::Button50Click() {
    // The body text depends only on the period, read from Edit3 as it stands now, including a
    // manual change.
    const QString texto = relatorios::TextoArrecadacaoAuditoria(Edit3->text());
    Colunas c;
    IniciaColunas(c);
    for (const QCheckBox* b : CheckBox) AdicionaOpcao(c, b);
    // The further books, documents and files, as the intimation lists them.
    for (const QPlainTextEdit* m : {Memo1, Memo2, Memo3}) AdicionaLinhas(c, m);
    ImprimeTermo(QStringLiteral("TERMO DE ARRECADAÇÃO DE LIVROS E DOCUMENTOS"), texto, c, ParDaJanela(), true);
}

void TFrAuditorias::Intimacao::Button129Click() {
    const QString texto = QStringLiteral("Tendo concluído a fiscalização do contribuinte acima identificado, ") +
                          QStringLiteral("efetuamos, nesta data/hota, a devolução ao contribuinte da documentação abaixo "
                                         "indicada ") +
                          QStringLiteral("relativa ao(s) período(s) ") + Edit3->text();
    Colunas c;
    IniciaColunas(c);
    // This paper lists the ticked options only; the lines typed in Memo1 to Memo3 are not added to
    // it.
    for (const QCheckBox* b : CheckBox) AdicionaOpcao(c, b);
    ImprimeTermo(QStringLiteral("TERMO DE DEVOLUÇÃO DE LIVROS E DOCUMENTOS"), texto, c, ParDaJanela(), true);
}

void TFrAuditorias::Intimacao::SpeedButton8Click() {
    // Checking the button here keeps the pair in step with the text even when the method is called
    // from code and not by a click. Loading the fixed wording replaces anything edited in Memo5.
    SpeedButton8->setChecked(true);
    Memo5->setPlainText(kDispensa1);  // janela: o termo de dispensa, texto fixo deste arquivo
}

void TFrAuditorias::Intimacao::SpeedButton9Click() {
    SpeedButton9->setChecked(true);
    Memo5->setPlainText(kDispensa2);  // janela: o termo de dispensa, texto fixo deste arquivo
}

void TFrAuditorias::Intimacao::Button223Click() {
    // Follows the wording currently selected, so the second text is loaded if button "2" is
    // checked. Nothing is printed yet: the user can edit the text on the page opened here and
    // print it with BitBtn123.
    Memo5->setPlainText(SpeedButton9->isChecked() ? kDispensa2 : kDispensa1);  // janela: termo fixo deste arquivo
    PageControlTab3->setActivePage(TabSheet3_9);
}

void TFrAuditorias::Intimacao::BitBtn123Click() { ImprimeTermoDispensa(); }

void TFrAuditorias::Intimacao::ImprimeTermoDispensa() {
    // The body is whatever Memo5 contains at this moment, including the user's edits. The items
    // are the boxes ticked on the options page, so those ticks decide which documents are
    // dispensed.
    Colunas c;
    IniciaColunas(c);
    for (const QCheckBox* b : CheckBox) AdicionaOpcao(c, b);
    ImprimeTermo(QStringLiteral("TERMO DE DISPENSA DE ENTREGA DE LIVROS E DOCUMENTOS"), Memo5->toPlainText(), c, ParDaJanela(), true);
}

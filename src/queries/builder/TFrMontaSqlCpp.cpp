// The query builder's page TabSheet31: the C++ data-module method generator
// over a SELECT that the command page or a generic editor sends it.

#include "queries/builder/TFrMontaSql.h"

#include "app/Rotinasgerais.h"
#include "app/TFrInicialControles.h"
#include "fb/Error.h"
#include "queries/builder/TParamsPrepTextoCpp.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Texto(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

template <class F>
void Conecta(QPushButton* b, QObject* dono, F f) {
    QObject::connect(b, &QPushButton::clicked, dono, [f] {
        try {
            f();
        } catch (const std::exception& e) {
            ui::dialogs().Message(Texto(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
        }
    });
}

QPlainTextEdit* MemoFonte(QWidget* pai, const QString& nome) {
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(nome);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

QStringList Linhas(const QPlainTextEdit* m) {
    const QString t = m->toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

}  // namespace

void TFrMontaSql::constroiPrepTextoCpp() {
    using inicial::Botao;
    auto* l = new QVBoxLayout(TabSheet31);
    auto* campos = new QHBoxLayout;
    const struct {
        QString nome, titulo, texto;
        QLineEdit** edicao;
    } nomes[] = {{QStringLiteral("Edit16"), QStringLiteral(" Form.Mensagens "), QStringLiteral("FrMensEstoque"), &Edit16},
                 {QStringLiteral("Edit17"), QStringLiteral(" Mod. Arquivos "), QStringLiteral("dmdbestoque"), &Edit17},
                 {QStringLiteral("Edit18"), QStringLiteral(" Nome Função Abre Tab "), QStringLiteral("CadProdItem"),
                  &Edit18},
                 {QStringLiteral("Edit19"), QStringLiteral(" Nome Classe Retorna "), QStringLiteral("CadProd"), &Edit19},
                 {QStringLiteral("Edit20"), QStringLiteral(" Nome da Tabela "), QStringLiteral("C100_CADPRODUTOS"),
                  &Edit20}};
    for (const auto& n : nomes) {
        auto* g = new QGroupBox(n.titulo, TabSheet31);
        *n.edicao = new QLineEdit(n.texto, g);
        (*n.edicao)->setObjectName(n.nome);
        (new QVBoxLayout(g))->addWidget(*n.edicao);
        campos->addWidget(g);
    }
    l->addLayout(campos);
    auto* vars = new QHBoxLayout;
    BitBtnSalvaVars = Botao(TabSheet31, QStringLiteral("BitBtnSalvaVars"), QStringLiteral("Salva"));
    BitBtnRecuperaVars = Botao(TabSheet31, QStringLiteral("BitBtnRecuperaVars"), QStringLiteral("Recupera"));
    BitBtnApagaVars = Botao(TabSheet31, QStringLiteral("BitBtnApagaVars"), QStringLiteral("Apaga Vars"));
    BitBtnGravaPreserva = Botao(TabSheet31, QStringLiteral("BitBtnGravaPreserva"), QStringLiteral("Grava Preserva"));
    BitBtnObtemPreservadas =
        Botao(TabSheet31, QStringLiteral("BitBtnObtemPreservadas"), QStringLiteral("Obtem Variaveis Preservadas"));
    // The generator's saved and preserved variables are not in this program
    // yet.
    for (QPushButton* b :
         {BitBtnSalvaVars, BitBtnRecuperaVars, BitBtnApagaVars, BitBtnGravaPreserva, BitBtnObtemPreservadas}) {
        vars->addWidget(b);
        inicial::Indisponivel(b);
    }
    vars->addStretch(1);
    l->addLayout(vars);

    PageControlTab31 = new ui::PageControl(TabSheet31);
    PageControlTab31->setObjectName(QStringLiteral("PageControlTab31"));
    l->addWidget(PageControlTab31, 1);
    for (int i = 1; i <= 5; ++i) {
        auto* pg = new QWidget;
        pg->setObjectName(QStringLiteral("TabSheet31_%1").arg(i));
        PageControlTab31->addPage(pg, QString());
        if (i == 1) TabSheet31_1 = pg;
        if (i == 2) TabSheet31_2 = pg;
        if (i == 5) {
            PageControlTab31_5 = new ui::PageControl(pg);
            PageControlTab31_5->setObjectName(QStringLiteral("PageControlTab31_5"));
            (new QVBoxLayout(pg))->addWidget(PageControlTab31_5);
            PageControlTab31_5->addPage(new QWidget, QStringLiteral("        GRUPOS       "));
            PageControlTab31_5->addPage(new QWidget, QStringLiteral("    VARIÁVEIS      "));
        }
    }
    {
        QWidget* p = TabSheet31_1;
        auto* lp = new QVBoxLayout(p);
        auto* barra = new QHBoxLayout;
        BitBtn72 = Botao(p, QStringLiteral("BitBtn72"), QStringLiteral("&Retorna"));
        Button83 = Botao(p, QStringLiteral("Button83"), QStringLiteral("Prepara Texto"));
        barra->addWidget(inicial::Titulo(p, QStringLiteral("TEXTO ORIGEM")));
        barra->addStretch(1);
        barra->addWidget(Button83);
        barra->addWidget(BitBtn72);
        lp->addLayout(barra);
        Memo14 = MemoFonte(p, QStringLiteral("Memo14"));
        lp->addWidget(Memo14, 1);
        Conecta(BitBtn72, this, [this] { BitBtn72Click(); });
        Conecta(Button83, this, [this] { Button83Click(); });
    }
    {
        QWidget* p = TabSheet31_2;
        auto* lp = new QVBoxLayout(p);
        auto* barra = new QHBoxLayout;
        BitBtn71 = Botao(p, QStringLiteral("BitBtn71"), QStringLiteral("&Retorna"));
        barra->addWidget(inicial::Titulo(p, QStringLiteral("TEXTO CPP")));
        barra->addStretch(1);
        barra->addWidget(BitBtn71);
        lp->addLayout(barra);
        Memo15 = MemoFonte(p, QStringLiteral("Memo15"));
        lp->addWidget(Memo15, 1);
        Conecta(BitBtn71, this, [this] { BitBtn71Click(); });
    }
}

void TFrMontaSql::BitBtn20Click() {
    Memo14->setPlainText(Memo4->toPlainText());
    VoltaPrepTextoCpp = 1;
    PageControlTab31->setActivePage(TabSheet31_1);
    PageControl4->setActivePage(TabSheet31);
}

void TFrMontaSql::ExportaCppGenerico(int n) {
    Memo14->setPlainText(Generico(n).texto->toPlainText());
    VoltaPrepTextoCpp = 2 + n;
    PageControlTab31->setActivePage(TabSheet31_1);
    PageControl4->setActivePage(TabSheet31);
}

void TFrMontaSql::Button83Click() {
    QStringList origem = Linhas(Memo14), cpp = Linhas(Memo15);
    const QStringList antes = cpp;
    {
        TParamsPrepTextoCpp p;
        p.TextoOrigem = &origem;
        p.TextoCpp = &cpp;
        p.NomeFrMens = Edit16->text();
        p.NomeModArquivos = Edit17->text();
        p.NomeFuncao = Edit18->text();
        p.NomeCad = Edit19->text();
        p.NomeTabela = Edit20->text();
        p.PreparaTexto();
    }
    if (cpp != antes) Memo15->setPlainText(cpp.join(QLatin1Char('\n')));
    PageControlTab31->setActivePage(TabSheet31_2);
}

void TFrMontaSql::BitBtn72Click() {
    switch (VoltaPrepTextoCpp) {
        case 1: PageControl4->setActivePage(TabSheet17); break;
        case 2:
            PageControlGen->setActivePage(TabSheetExportaCpp);
            PageControl4->setActivePage(TabSheetGen);
            break;
        case 3:
        case 4:
        case 5:
            PageControlGen->setActivePageIndex(VoltaPrepTextoCpp - 3);
            PageControl4->setActivePage(TabSheetGen);
            break;
        default:
            throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrMontaSql::BitBtn72Click(TObject *Sender): variável "
                                                     "VoltaPrepTextoCpp com conteúdo não previsto: (") +
                                      Rotinasgerais::Str(VoltaPrepTextoCpp) + QStringLiteral(")"));
    }
}

void TFrMontaSql::BitBtn71Click() { PageControlTab31->setActivePage(TabSheet31_1); }

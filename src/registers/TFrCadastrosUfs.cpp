// Tab 4 of the audit register window: the UF register, the hours from one
// origin UF to its destinations along numbered itineraries, and the list of
// every UF with its hours. Both panels write the row their operation started
// on (the frame's rule), whatever row the lists stand on when "&Salva" runs.

#include "registers/TFrCadastros.h"

#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "reports/TFrRelatorios3.h"
#include "ui/DBGrid.h"
#include "text/TextoNaJanela.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using registros::CadastroPagina;

namespace {

Tdmarquivos& ModuloUfs() {
    if (!dmarquivos) throw registros::ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// SIGLA of the current row of a page's list (empty without a row).
QString SiglaAtual(CadastroPagina* p, const char* coluna = "SIGLA") {
    if (!p || p->GradeVazia() || !p->Dados()) return QString();
    const fb::Field f = std::as_const(*p->Dados()).FieldByName(QLatin1String(coluna));
    return f.IsNull() ? QString() : f.AsString();
}

}  // namespace

int TFrCadastros::OpCadUf() const { return PaginaUfs->Op; }
int TFrCadastros::OpDistanciaUf() const { return PaginaDistanciasUf->Op; }

void TFrCadastros::MontaExtrasUfs() {
    const auto botao = [this](CadastroPagina* p, QWidget* pai, const char* nome, const QString& rotulo,
                              void (TFrCadastros::*acao)()) {
        auto* b = new QPushButton(rotulo, pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        if (pai == p) p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, b);
        connect(b, &QPushButton::clicked, this, [this, acao] { registros::ExecutaTratando([this, acao] { (this->*acao)(); }); });
        return b;
    };
    Button16 = botao(PaginaUfs, PaginaUfs, "Button16", QStringLiteral("Distâncias"), &TFrCadastros::Button16Click);
    Button20 = botao(PaginaUfs, PaginaUfs, "Button20", QStringLiteral("CONSULTA"), &TFrCadastros::Button20Click);
    BitBtn171 = botao(PaginaUfs, PaginaUfs, "BitBtn171", QStringLiteral("&Imprime"), &TFrCadastros::BitBtn171Click);
    PaginaDistanciasUf->BotaoRetorna->setText(QStringLiteral("&Retorna"));
    PaginaUfsDistancias->BotaoRetorna->setText(QStringLiteral("&Retorna"));

    // The distance panel: a picker and the UF's name beside each UF box.
    CadastroPagina* d = PaginaDistanciasUf;
    Button193 = botao(d, d->Painel, "Button193", QStringLiteral("<<<"), &TFrCadastros::Button193Click);
    Button194 = botao(d, d->Painel, "Button194", QStringLiteral("<<<"), &TFrCadastros::Button194Click);
    for (auto [membro, nome] : {std::pair{&LabelUfOrigem, "LabelUfOrigem"}, std::pair{&LabelUfDestino, "LabelUfDestino"}}) {
        *membro = new QLabel(d->Painel);
        (*membro)->setObjectName(QString::fromLatin1(nome));
        QFont f = (*membro)->font();
        f.setBold(true);
        (*membro)->setFont(f);
    }
    for (QWidget* w : {static_cast<QWidget*>(Button193), static_cast<QWidget*>(LabelUfOrigem),
                       static_cast<QWidget*>(Button194), static_cast<QWidget*>(LabelUfDestino)})
        d->AreaExtra->addWidget(w);
    d->DepoisDePreencher = [this, d](int op) {
        // The origin is the UF of the list on an inclusion; it is picked,
        // not typed, except on a deletion.
        if (op == 1) d->EditChave->setText(text::TextoParaJanela(SiglaAtual(PaginaUfs)));
        d->EditChave->setReadOnly(op != 3);
        if (op == 2 || op == 3) {
            const TInfCadUf origem = ModuloUfs().ObtemDadosAa_CsUfs(d->EditChave->text());
            if (origem.Ok()) LabelUfOrigem->setText(text::TextoParaJanela(origem.NOME));
            const TInfCadUf destino = ModuloUfs().ObtemDadosAa_CsUfs(d->Edit(QStringLiteral("SIGLA_DESTINO"))->text());
            if (destino.Ok()) LabelUfDestino->setText(text::TextoParaJanela(destino.NOME));
        }
        for (QPushButton* b : {Button193, Button194}) b->setEnabled(bool(SelecionaUfConsulta));
        if (op == 1 || op == 2) d->Edit(QStringLiteral("SIGLA_DESTINO"))->setFocus();
    };
    // Only a registered destination; the origin is taken as it stands.
    d->AntesDeGravar = [d](int op) {
        if (op != 1 && op != 2) return;
        if (!ModuloUfs().Aa_ExisteSiglaOrigemUfs(d->Edit(QStringLiteral("SIGLA_DESTINO"))->text()))
            throw registros::ErroCadastro(QStringLiteral("sigla destino não cadastrada entre as UF's"));
    };
}

void TFrCadastros::AbreDistanciasUf(const QString& ufOrigem, const QString& ordem) {
    ufDistancias_ = ufOrigem;
    PaginaDistanciasUf->PreparaTela(ordem);
}

void TFrCadastros::Button16Click() { AbreDistanciasUf(SiglaAtual(PaginaUfs), QString()); }

void TFrCadastros::Button20Click() { PaginaUfsDistancias->PreparaTela(QString()); }

void TFrCadastros::BitBtn171Click() {
    if (!FrRelatorios3) throw registros::ErroCadastro(QStringLiteral("janela de relatórios inexistente"));
    FrRelatorios3->ImprimeUfsAliquotas(PaginaUfs->Dados());
}

void TFrCadastros::Button193Click() {
    if (!SelecionaUfConsulta) return;
    const TInfCadUf uf = SelecionaUfConsulta();
    if (!uf.Ok()) return;
    PaginaDistanciasUf->EditChave->setText(text::TextoParaJanela(uf.SIGLA));
    LabelUfOrigem->setText(text::TextoParaJanela(uf.NOME));
}

void TFrCadastros::Button194Click() {
    if (!SelecionaUfConsulta) return;
    const TInfCadUf uf = SelecionaUfConsulta();
    if (!uf.Ok()) return;
    PaginaDistanciasUf->Edit(QStringLiteral("SIGLA_DESTINO"))->setText(text::TextoParaJanela(uf.SIGLA));
    LabelUfDestino->setText(text::TextoParaJanela(uf.NOME));
}

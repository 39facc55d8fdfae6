// Tab 12 of the audit register window: the state revenue codes. The code is
// the register's key and is typed; an alteration may change it. A code that
// a DAE, a GNRE or a debit statement names is neither deleted nor given
// another code (the older window's guard: one table, one rule), so the
// documents never lose their description. " FILTROS " narrows the list to
// the program's lists of partial and total anticipation codes (an empty list
// gives an empty grid). "Importa do ZUF" lists the revenue codes of the
// application's DAEs (page 12_2); their transfer checks every row against
// the register and writes the new codes in one transaction, naming the rows
// left out. "Config Empresa" opens the company settings.

#include "registers/TFrCadastros.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "records/Aberturas.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "registers/TransfereReceitas.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using registros::CadastroPagina;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Literal;

namespace {

Tdmarquivos& ModuloReceitas() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

}  // namespace

void RegistroReceitas(Definicao& d) {
    d.chaveDigitada = true;
    d.literalChave = Literal::Inteiro;
    d.chaveMudaNaAlteracao = true;
    d.rotuloChave = QStringLiteral("Código:");
    d.tituloPainel = QStringLiteral("  EDITA DADOS - RECEITAS ESTADUAIS  ");
}

ui::DataSource* ReceitasDosDaes(const QString& ordem) {
    if (!dmarquivosapl) throw ErroCadastro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    return dmarquivosapl->Zuf_RecEstaduaisQzAgrup(ordem);
}

void TFrCadastros::MontaExtrasReceitas() {
    CadastroPagina* p = PaginaReceitas;
    // A code in use stays: not deleted, and not changed to another one.
    p->MotivoNaoExcluir = [](const QString& c) { return ModuloReceitas().MotivoNaoExcluirRecEstQz(c); };
    p->DepoisDePreencher = [this, p](int op) {
        codigoReceitaLembrado_ = op == 1 ? QString() : Rotinasgerais::Trim(p->EditChave->text());
    };
    p->ValidaCampos = [this, p]() -> QString {
        if (p->Op != 2) return QString();
        // Both read as whole numbers by now.
        const qlonglong antes = codigoReceitaLembrado_.toLongLong();
        if (Rotinasgerais::Trim(p->EditChave->text()).toLongLong() == antes) return QString();
        const int motivo = ModuloReceitas().MotivoNaoExcluirRecEstQz(codigoReceitaLembrado_);
        if (motivo == 0) return QString();
        return QStringLiteral("registro não pode ter o código alterado por motivo ") + QString::number(motivo);
    };

    Button68 = p->AdicionaBotao("Button68", "Importa do ZUF", [this] { Button68Click(); });
    Button250 = p->AdicionaBotao("Button250", "Config Empresa", [this] { Button250Click(); });
    Button77 =
        PaginaReceitasZuf->AdicionaBotao("Button77", "Transporta para Receitas Estaduais", [this] { Button77Click(); });
}

void TFrCadastros::Button68Click() { PaginaReceitasZuf->PreparaTela(QString()); }

void TFrCadastros::Button250Click() { AberturaConfigEmp()(); }

void TFrCadastros::Button77Click() {
    try {
        fb::Query* origem = PaginaReceitasZuf->Dados();
        if (!origem || !origem->Active()) {
            ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
            return;
        }
        if (!Rotinasgerais::Pergunta(
                QStringLiteral("transporta os registros abaixo para a tabela Receitas Estaduais Ostrena")))
            return;
        const QStringList relato = registros::TransfereReceitasZuf(ModuloReceitas(), *origem);
        PaginaReceitasZuf->Libera();
        AbreCadReceitasEstaduais(QString());
        if (!relato.isEmpty()) ui::dialogs().Message(relato.join(QLatin1Char('\n')));
        ui::dialogs().Message(QStringLiteral("Operação Concluída"));
    } catch (const std::exception& e) {
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::Button77Click: ") + registros::TextoFalha(e));
    }
}

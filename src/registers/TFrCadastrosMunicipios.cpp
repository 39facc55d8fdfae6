// The municipality import of the audit register window: the file the
// application's municipality register exports (one municipality a line,
// CODIGO;NOME;COD_IBGE;COD_SEFAZ;UF; and whatever follows, never read) goes into the
// audit database's copy of the register. The whole file is read and checked
// (by the reading the application's register shares) before anything is written, and then written in one transaction: a file
// either comes in whole or not at all.

#include "common/EsperaGravacao.h"
#include "registers/ImportaMunicipios.h"
#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/application/PreencheTabelasApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "text/Citacao.h"
#include "ui/Dialogs.h"

#include <QFileInfo>
#include <QSet>

void TFrCadastros::ImportaMunicipiosTxt(const QString& arquivoPadrao, const QString& tabela, int) {
    // The only register this import writes.
    if (tabela.compare(Geralbrevanton::AA_010CAD_MUNIC, Qt::CaseInsensitive) != 0)
        throw registros::ErroCadastro(QStringLiteral("tabela não prevista para importação de municípios: ") + tabela);
    Tdmarquivos& dm = *dmarquivos;
    dm.OpenDialog1.FileName = arquivoPadrao;
    dm.OpenDialog1.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    if (!dm.OpenDialog1.Execute()) return;
    const QString arquivo = dm.OpenDialog1.FileName;
    if (!QFileInfo(arquivo).isFile()) {
        ui::dialogs().Message(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
        return;
    }
    // Every line read and checked first.
    const auto recusa = [&arquivo](int linha, const QString& motivo) {
        return registros::ErroCadastro(QStringLiteral("linha ") + QString::number(linha) + QStringLiteral(" do arquivo [") +
                                       arquivo + QStringLiteral("]: ") + motivo +
                                       QStringLiteral("; nenhum município foi importado"));
    };
    const importamunicipios::Leitura lida =
        importamunicipios::Le(arquivo, QStringLiteral("arquivo [") + arquivo + QStringLiteral("]: "),
                              QStringLiteral("\nnenhum município foi importado"));
    struct Municipio {
        int linha;
        qint64 codigo;
        fb::Value nome, ibge, sefaz, uf;
    };
    QList<Municipio> municipios;
    QSet<qint64> codigosDoArquivo;
    for (const importamunicipios::Municipio& m : lida.municipios) {
        if (codigosDoArquivo.contains(m.codigo))
            throw recusa(m.linha, QStringLiteral("CODIGO ") + QString::number(m.codigo) + QStringLiteral(" repetido no arquivo"));
        codigosDoArquivo.insert(m.codigo);
        municipios << Municipio{m.linha, m.codigo, m.nome, m.ibge, m.sefaz, m.uf};
    }
    if (municipios.isEmpty())
        throw registros::ErroCadastro(QStringLiteral("arquivo [") + arquivo +
                                      QStringLiteral("] sem nenhum município: nenhum município foi importado"));

    // A code already registered refuses the file whole.
    {
        consulta::ParEmprestado par(dm.pool().PegaQueryLivre());
        fb::Query& q = *par.q();
        q.setSql(QStringLiteral("SELECT CODIGO FROM ") + tabela);
        q.Open();
        QSet<qint64> existentes;
        for (; !q.Eof(); q.Next()) existentes.insert(q.Fields(0).AsInt64());
        for (const Municipio& m : std::as_const(municipios))
            if (existentes.contains(m.codigo))
                throw recusa(m.linha, QStringLiteral("CODIGO ") + QString::number(m.codigo) +
                                          QStringLiteral(" já cadastrado em ") + tabela);
    }

    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
    dm.tr()->EnsureStarted();
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + tabela +
                                QStringLiteral(" (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (?, ?, ?, ?, ?)"));
    qint64 maior = 0;
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the table
    // as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        for (const Municipio& m : std::as_const(municipios)) {
            try {
                insere.Execute({fb::Value(fb::Value::Storage(int64_t(m.codigo))), m.nome, m.ibge, m.sefaz, m.uf});
            } catch (const EsperaInterrompida&) {
                throw;  // a stopped wait is the unit's to refuse, naming the holder
            } catch (const std::exception& e) {
                throw recusa(m.linha, consulta::TextoDoErro(e));
            }
            maior = std::max(maior, m.codigo);
        }
    });

    // New keys of the register come after the imported codes.
    if (maior > 0) {
        consulta::ParEmprestado par(dm.pool().PegaQueryLivre());
        fb::Query& q = *par.q();
        const QString gerador = QStringLiteral("GEN_") + tabela;
        q.setSql(QStringLiteral("SELECT GEN_ID(") + gerador + QStringLiteral(", 0) FROM RDB$DATABASE"));
        q.Open();
        const qint64 atual = q.Fields(0).AsInt64();
        q.Close();
        if (atual < maior) {
            q.setSql(QStringLiteral("SELECT GEN_ID(") + gerador + QStringLiteral(", ") + QString::number(maior - atual) +
                     QStringLiteral(") FROM RDB$DATABASE"));
            q.Open();
            q.Close();
        }
    }
    AbreMunicipios(QString());
    // A last line without its end is stored as read, and named.
    const QString& semFim = lida.aviso;
    ui::dialogs().Message(QString::number(municipios.size()) + QStringLiteral(" registros importados de \n") + arquivo +
                          (semFim.isEmpty() ? QString() : QLatin1Char('\n') + semFim));
}

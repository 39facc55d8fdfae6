#pragma once

#include <QDialog>

class Tdmarquivosapl;

// The audit selection window: the choice of company, establishment and
// exercise that becomes the current service. For now it holds the restore
// of the last selection from the settings file, which ENTRAR runs; the pages
// of the choice itself come with the rest of the window.
class TFrSelServico : public QDialog {
    Q_OBJECT
public:
    explicit TFrSelServico(QWidget* parent = nullptr);

    // Rebuilds the current service from [EMPRESA], [ESTABELECIMENTO] and
    // [EXERCICIO] of the settings file and the registers AUD_01_EMPRESA,
    // AUD_02_ESTAB and AUD_03_PERIODO of the application database; true when
    // all of it was found. A database failure is raised as
    // "ERRO TFrSelServico::RestauraObjetoServico\n" + message.
    bool RestauraObjetoServico();
    bool RestauraEmpresa();
    bool RestauraEstab();
    bool RestauraExercicio();

    // The query module the restore reads through (dmarquivosapl unless set).
    void AtribuiModuloConsultas(Tdmarquivosapl* modulo) { consultas_ = modulo; }

private:
    Tdmarquivosapl& consultas() const;

    Tdmarquivosapl* consultas_ = nullptr;
};

// Created with the other windows at start-up.
extern TFrSelServico* FrSelServico;

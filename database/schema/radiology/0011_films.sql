-- The films build file: the film types of each section, numbered within the section's group
-- type. The count dialogs list a section's active types by Code, so a type keeps its row (and
-- its slot in the callers' film columns) from one showing to the next.
CREATE TABLE radiology.tbBuildFilms (
    GType VARCHAR(10) NOT NULL,
    Code INTEGER NOT NULL,
    Description VARCHAR(100),
    Active VARCHAR(1) DEFAULT '1',
    Used VARCHAR(1) DEFAULT '0',
    revenue VARCHAR(10),
    PRIMARY KEY (GType, Code)
);
